// SPDX-License-Identifier: GPL-3.0-or-later

#include "TFieldSimulation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "Aberration.h"
#include "Constants.h"

#include "ThomasPrecession.h"
#include "VectorRegisters.h"

namespace {

std::string SizeText(int64_t PointsPerLine, int64_t LineCount) {
  return std::to_string(PointsPerLine) + " x " + std::to_string(LineCount);
}

}  // namespace

TStatus TFieldSimulation::CheckModelSize(int32_t PointsPerLine, int32_t LineCount,
                                         int32_t NodeInterval) {
  if (PointsPerLine < 2) {
    return TStatus::Error("The number of points per field line must be at least 2 (got " +
                          std::to_string(PointsPerLine) + ").");
  }
  if (LineCount < 1) {
    return TStatus::Error("The number of field lines must be at least 1 (got " +
                          std::to_string(LineCount) + ").");
  }
  const int64_t nodes =
      (static_cast<int64_t>(PointsPerLine) + 1) * (static_cast<int64_t>(LineCount) + 1);
  if (nodes > MaxNodeCount) {
    return TStatus::Error("A model of " + SizeText(PointsPerLine, LineCount) + " needs " +
                          std::to_string(nodes) + " field nodes; at most " +
                          std::to_string(MaxNodeCount) +
                          " keep the animation responsive. Choose fewer points or lines.");
  }
  if (NodeInterval < 1 || NodeInterval > PointsPerLine) {
    return TStatus::Error(
        "The node interval must lie between 1 and the number of points per "
        "field line, " +
        std::to_string(PointsPerLine) + " (got " + std::to_string(NodeInterval) + ").");
  }
  return TStatus::Ok();
}

TStatus TFieldSimulation::AllocateGrid(int32_t PointsPerLine, int32_t LineCount, double Length) {
  // The node interval plays no part in the allocation; 1 always passes.
  if (TStatus check = CheckModelSize(PointsPerLine, LineCount, 1); !check) return check;

  RestDir.resize(static_cast<size_t>(LineCount) + 1);
  RestAngle.resize(static_cast<size_t>(LineCount) + 1);
  EmitDir.resize(static_cast<size_t>(LineCount) + 1);

  if (PointsPerLine != Rows || LineCount != Cols) {
    // Keep the rows and columns that exist in both sizes; the far-end row is
    // kept only when the number of rows stays the same.
    const size_t count = static_cast<size_t>(PointsPerLine) * (static_cast<size_t>(LineCount) + 1);
    std::vector<TEmission> emissions(count);
    std::vector<double> angles(count);
    std::vector<TFlags> flags(count);
    std::vector<TFieldNode> farEnd(static_cast<size_t>(LineCount) + 1);
    const int32_t keepRows = std::min(PointsPerLine, Rows);
    const int32_t keepCols = std::min(LineCount, Cols);
    for (int32_t j = 0; j <= keepCols && Rows > 0; ++j) {
      for (int32_t r = 0; r < keepRows; ++r) {
        const size_t from = SlotIndex(r, j);
        const size_t to =
            static_cast<size_t>(j) * static_cast<size_t>(PointsPerLine) + static_cast<size_t>(r);
        emissions[to] = Emissions[from];
        angles[to] = Angles[from];
        flags[to] = Flags[from];
      }
      if (PointsPerLine == Rows) farEnd[static_cast<size_t>(j)] = FarEnd[static_cast<size_t>(j)];
    }
    Emissions = std::move(emissions);
    Angles = std::move(angles);
    Flags = std::move(flags);
    FarEnd = std::move(farEnd);
    Rows = PointsPerLine;
    Cols = LineCount;
    Head = 0;
  }
  // The grid means nothing until the next reset, and neither do the nodes
  // inside its ticks.
  SubEmissions.Clear(Rows, Cols + 1);
  RowCharges.assign(static_cast<size_t>(Rows), TChargeState{});
  RowChanges.assign(static_cast<size_t>(Rows), TVelocityChange::Turning);
  RowAccels.assign(static_cast<size_t>(Rows), std::nullopt);

  TimeStep = Length / PointsPerLine;
  InvTimeStep = 1.0 / TimeStep;
  const double step = TwoPi / LineCount;
  for (int32_t j = 0; j <= LineCount; ++j) {
    const double a = j * step;
    RestDir[static_cast<size_t>(j)] = TVector2D{std::cos(a), std::sin(a)};
    RestAngle[static_cast<size_t>(j)] = a;
  }
  return TStatus::Ok();
}

void TFieldSimulation::ComputeEmitDirections(int32_t LineCount, bool LightAberration,
                                             bool ThomasPrecession) {
  const double b = std::fabs(Beta) < BetaCap ? Beta : BetaCap;
  const double gamma = 1.0 / std::sqrt(1.0 - b * b);
  const auto count = static_cast<size_t>(LineCount) + 1;
  const bool moving = std::fabs(Beta) >= 1e-6;

  // The same velocities, tick after tick, that the emission uses.
  const TVector2D velocity = moving ? TVector2D{b * BetaDir.X, b * BetaDir.Y} : TVector2D{};
  if (LightAberration && ThomasPrecession) {
    const double turn = ThomasTurn(EmittedVelocity, velocity);
    ThomasAngle = WrapAngle(ThomasAngle + turn);
    ThomasWinding += turn;
  } else {
    // The frame stops turning (a switch went off): the winding keeps its
    // whole turns, so that a line's angle jumps by less than half a turn.
    ThomasWinding -= ThomasAngle;
    ThomasAngle = 0.0;
  }
  EmittedVelocity = velocity;
  EmittedWithAberration = LightAberration;
  EmittedWithPrecession = ThomasPrecession;

  // Rest directions turned by the Thomas angle: (cos t, sin t) rotates them.
  const double cosT = std::cos(ThomasAngle);
  const double sinT = std::sin(ThomasAngle);
  const bool turned = ThomasAngle != 0.0;
  const double winding = ThomasWinding;

  if (!moving || !LightAberration) {
    for (size_t j = 0; j < count; ++j) {
      const TVector2D r = RestDir[j];
      const double angle = RestAngle[j] + winding;
      if (turned) {
        EmitDir[j] = TEmitDirection{cosT * r.X - sinT * r.Y, sinT * r.X + cosT * r.Y, angle};
      } else {
        EmitDir[j] = TEmitDirection{r.X, r.Y, angle};
      }
    }
    return;
  }

  // Aberration.h gives the law. The rest direction turned by the Thomas
  // angle makes the same angle with the motion as the unturned one makes with
  // the motion turned back, so c and s are taken against (ax, ay), the
  // direction of motion turned by -ThomasAngle (exactly (ux, uy) when the
  // angle is 0).
  const double ux = BetaDir.X;
  const double uy = BetaDir.Y;
  const double ax = turned ? cosT * ux + sinT * uy : ux;
  const double ay = turned ? cosT * uy - sinT * ux : uy;
  for (size_t j = 0; j < count; ++j) {
    const double rx = RestDir[j].X;
    const double ry = RestDir[j].Y;
    const double c = ax * rx + ay * ry;  // cos theta'
    const double s = ax * ry - ay * rx;  // sin theta', counter-clockwise from the motion
    const double k = 1.0 / (b * c + 1.0);
    const double cp = (c + b) * k;
    const double sp = k * s / gamma;
    const double ex = cp * ux - sp * uy;
    const double ey = cp * uy + sp * ux;
    EmitDir[j] = TEmitDirection{ex, ey, RestAngle[j] + winding + AberrationTurn(c, s, cp, sp)};
  }
}

TVector2D TFieldSimulation::FarEndPos(int32_t j) const {
  // No grid allocated yet (a state before its first model size): no line.
  if (Rows < 2) return TVector2D{};
  const TVector2D last = NodePos(Rows - 1, j);
  TVector2D before = NodePos(Rows - 2, j);
  if (const auto [first, end] = SubNodes(Rows - 1, j); first != end) {
    const TFieldNode n = SubNode(Rows - 1, first);
    before = TVector2D{n.X, n.Y};
  }
  double dx = last.X - before.X;
  double dy = last.Y - before.Y;
  double len = std::sqrt(dx * dx + dy * dy);
  if (!(len > 1e-12 * TimeStep)) {
    const TEmission& e = Emissions[SlotIndex(Rows - 1, j)];
    dx = e.DX;
    dy = e.DY;
    len = TimeStep;
  }
  const double reach = 2.0 * TimeStep * static_cast<double>(Rows) / len;
  return TVector2D{last.X + reach * dx, last.Y + reach * dy};
}

TFieldNode TFieldSimulation::FarNode(int32_t j) const {
  if (Rows < 2 || static_cast<size_t>(j) >= FarEnd.size()) return TFieldNode{};
  const TFieldNode& marks = FarEnd[static_cast<size_t>(j)];
  const TVector2D p = FarEndPos(j);
  const TVector2D last = NodePos(Rows - 1, j);
  TFieldNode far;
  far.X = p.X;
  far.Y = p.Y;
  far.Angle = std::atan2(p.Y - last.Y, p.X - last.X);
  far.IsNodePoint = marks.IsNodePoint;
  far.Valid = marks.Valid;
  return far;
}

void TFieldSimulation::EmitInsideTick(const TChargeState& End, bool TrackEmissionPoint) {
  const double trigger = std::max(MaxNodeTurn, SplitTurn);  // radians
  bool any = false;
  for (int32_t j = 0; j <= Cols && !any; ++j) {
    any = std::fabs(EmitDir[static_cast<size_t>(j)].Angle - Angles[SlotIndex(1, j)]) > trigger;
  }
  if (!any) return;

  const TTickMotion motion(RowState, End, TimeStep, VelocityChange,
                           EmittedWithAberration && EmittedWithPrecession);
  const bool aberration = EmittedWithAberration;
  // Bisection of the tick: an interval whose ends differ in angle by more
  // than MaxNodeTurn is split at its middle; the middle is emitted once both
  // halves are. A stack of pending intervals keeps the nodes in time order.
  struct TSample {
    double F;
    TChargeState State;
    TEmitDirection Dir;
  };
  struct TInterval {
    TSample A;
    TSample B;
    int32_t Depth;
  };
  std::vector<TInterval> stack;
  for (int32_t j = 0; j <= Cols; ++j) {
    const TEmitDirection& to = EmitDir[static_cast<size_t>(j)];
    const size_t older = SlotIndex(1, j);
    if (!(std::fabs(to.Angle - Angles[older]) > trigger)) continue;
    const double rest = RestAngle[static_cast<size_t>(j)];
    const TEmission& e = Emissions[older];
    const TEmitDirection from{e.DX / TimeStep, e.DY / TimeStep, Angles[older]};
    stack.clear();
    stack.push_back(TInterval{TSample{0.0, RowState, from}, TSample{1.0, End, to}, 0});
    while (!stack.empty()) {
      const TInterval i = stack.back();
      stack.pop_back();
      if (i.Depth >= MaxSplitDepth || !(std::fabs(i.B.Dir.Angle - i.A.Dir.Angle) > MaxNodeTurn)) {
        // The interval is fine: its end B is the next node, unless it is the
        // newer row itself.
        if (i.B.F < 1.0) {
          const TVector2D p = TrackEmissionPoint ? i.B.State.Pos : TVector2D{};
          SubEmissions.Add(TSubEmission{p.X, p.Y, i.B.Dir.X, i.B.Dir.Y, i.B.Dir.Angle, i.B.F, j});
        }
        continue;
      }
      const double f = 0.5 * (i.A.F + i.B.F);
      const TChargeState state = motion.At(f);
      const TSample mid{f, state,
                        AberratedDirection(rest + state.ThomasWinding, state.Velocity, aberration)};
      // Later half below, so that the earlier half is finished first.
      stack.push_back(TInterval{mid, i.B, i.Depth + 1});
      stack.push_back(TInterval{i.A, mid, i.Depth + 1});
    }
  }
}

void TFieldSimulation::Advance(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval,
                               bool TrackEmissionPoint) {
  // The window ticks on the thread that paints with Qt's AVX2 code
  // (VectorRegisters.h).
  ClearUpperVectorHalves();
  if (PointsPerLine != Rows || LineCount != Cols || Rows < 2 || NodeInterval < 1 ||
      NodeInterval > PointsPerLine) {
    return;
  }
  // Turn the ring: the slot of row PointsPerLine - 1, whose emission now leaves the
  // grid, becomes row 0; every other row is one step older without moving.
  Head = (Head == 0) ? Rows - 1 : Head - 1;
  SubEmissions.BeginSlot(RingSlot(0));

  const TVector2D emit = TrackEmissionPoint ? Pos : TVector2D{};
  const TChargeState now{Pos, EmittedVelocity, ThomasWinding};
  EmitInsideTick(now, TrackEmissionPoint);
  for (int32_t j = 0; j <= Cols; ++j) {
    // Row NodeInterval holds the emission of NodeInterval ticks ago, so
    // copying its mark repeats the marks with that period down each column.
    // With NodeInterval = PointsPerLine this is the far end's fixed mark.
    const bool mark = NodeInterval < Rows ? Flags[SlotIndex(NodeInterval, j)].IsNodePoint
                                          : FarEnd[static_cast<size_t>(j)].IsNodePoint;
    // A shift never clears row 0, so the new row keeps the flag of the row
    // emitted a tick ago, which is now row 1.
    const bool valid = Flags[SlotIndex(1, j)].Valid;

    const TEmitDirection& d = EmitDir[static_cast<size_t>(j)];
    const size_t slot = SlotIndex(0, j);
    Emissions[slot] = TEmission{emit.X, emit.Y, TimeStep * d.X, TimeStep * d.Y};
    Angles[slot] = d.Angle;
    Flags[slot] = TFlags{mark, valid};
  }
  RowState = now;
  RowCharges[static_cast<size_t>(RingSlot(0))] = TChargeState{Pos, EmittedVelocity, ThomasWinding};
  RowChanges[static_cast<size_t>(RingSlot(0))] = VelocityChange;
  RowAccels[static_cast<size_t>(RingSlot(0))] = PathAcceleration;
}

TStatus TFieldSimulation::Reset(int32_t PointsPerLine, int32_t LineCount, int32_t NodeInterval,
                                double Length, TVector2D StartPos, TVector2D StartVel,
                                bool LightAberration, bool TrackEmissionPoint) {
  if (PointsPerLine != Rows || LineCount != Cols) {
    return TStatus::Error("The field grid holds " + SizeText(Rows, Cols) +
                          " nodes but a reset was asked for " + SizeText(PointsPerLine, LineCount) +
                          ".");
  }
  if (TStatus check = CheckModelSize(PointsPerLine, LineCount, NodeInterval); !check) return check;

  const TVector2D v = StartVel;
  const double speed = std::sqrt(v.X * v.X + v.Y * v.Y);
  BetaDir = speed > 1e-6 ? TVector2D{v.X / speed, v.Y / speed} : TVector2D{};
  Beta = speed;
  // Uniform motion: nothing precesses. This also sets EmittedVelocity.
  ThomasAngle = 0.0;
  ThomasWinding = 0.0;
  ComputeEmitDirections(LineCount, LightAberration, false);

  // Marks. Write e(t) for the mark of the emission at tick t, the start being
  // t = PointsPerLine. Before the pre-fill row r held e(-r) = (r mod NodeInterval = 0);
  // each tick t of the pre-fill copies the mark of row NodeInterval, which is
  // e(t - NodeInterval), or the far end's fixed mark when NodeInterval = PointsPerLine.
  // Afterwards row r holds e(PointsPerLine - r). history[t + PointsPerLine - 1] = e(t).
  const bool farMark = PointsPerLine % NodeInterval == 0;
  std::vector<char> history(2 * static_cast<size_t>(PointsPerLine));
  for (int32_t t = -(PointsPerLine - 1); t <= PointsPerLine; ++t) {
    bool e;
    if (t <= 0) {
      e = (-t) % NodeInterval == 0;
    } else if (NodeInterval < PointsPerLine) {
      e = history[static_cast<size_t>(t - NodeInterval + PointsPerLine - 1)] != 0;
    } else {
      e = farMark;
    }
    history[static_cast<size_t>(t + PointsPerLine - 1)] = e ? 1 : 0;
  }

  // Row r was emitted r ticks before the start, where the particle then stood
  // on its way to StartPos, and has travelled r steps since: row 0 is the
  // emission at StartPos now, and the next tick's row follows one step on.
  Head = 0;
  const double stepX = v.X * TimeStep;
  const double stepY = v.Y * TimeStep;
  for (int32_t j = 0; j <= LineCount; ++j) {
    const TEmitDirection& d = EmitDir[static_cast<size_t>(j)];
    const double dx = TimeStep * d.X;
    const double dy = TimeStep * d.Y;
    const size_t column = static_cast<size_t>(j) * static_cast<size_t>(PointsPerLine);
    for (int32_t r = 0; r < PointsPerLine; ++r) {
      const size_t slot = column + static_cast<size_t>(r);
      if (TrackEmissionPoint) {
        Emissions[slot] = TEmission{StartPos.X - r * stepX, StartPos.Y - r * stepY, dx, dy};
      } else {
        Emissions[slot] = TEmission{0.0, 0.0, dx, dy};
      }
      Angles[slot] = d.Angle;
      Flags[slot] =
          TFlags{history[static_cast<size_t>(PointsPerLine - r + PointsPerLine - 1)] != 0, true};
    }

    // The far end continues the line (FarEndPos); only its marks are kept.
    TFieldNode& far = FarEnd[static_cast<size_t>(j)];
    far.IsNodePoint = farMark;
    far.Valid = true;
  }
  (void)Length;

  Pos = StartPos;
  PrevPos = TVector2D{Pos.X - stepX, Pos.Y - stepY};
  RowState = TChargeState{StartPos, EmittedVelocity, 0.0};
  SubEmissions.Clear(Rows, Cols + 1);
  // The rows of the pre-fill: the charge on its uniform way to StartPos.
  for (int32_t r = 0; r < PointsPerLine; ++r) {
    const TVector2D p{StartPos.X - r * stepX, StartPos.Y - r * stepY};
    RowCharges[static_cast<size_t>(r)] = TChargeState{p, EmittedVelocity, 0.0};
    RowChanges[static_cast<size_t>(r)] = TVelocityChange::Turning;
    RowAccels[static_cast<size_t>(r)] = TVector2D{};
  }
  // A charge that arrived uniformly: the drag history says so too, and a
  // reset at rest leaves no motion from before it.
  RecentStepsX.fill(stepX);
  RecentStepsY.fill(stepY);
  MouseVelocity = EmittedVelocity;
  return TStatus::Ok();
}

void TFieldSimulation::UpdateMouseVelocity() {
  RecentStepsX[0] = Pos.X - PrevPos.X;
  RecentStepsY[0] = Pos.Y - PrevPos.Y;
  // Average displacement per tick over four ticks, divided by TimeStep: a
  // fraction of the wave speed.
  double vx = (RecentStepsX[0] + RecentStepsX[1] + RecentStepsX[2] + RecentStepsX[3]) *
              (InvTimeStep * 0.25);
  double vy = (RecentStepsY[0] + RecentStepsY[1] + RecentStepsY[2] + RecentStepsY[3]) *
              (InvTimeStep * 0.25);
  Beta = std::sqrt(vx * vx + vy * vy);
  BetaDir = Beta > 1e-6 ? TVector2D{vx / Beta, vy / Beta} : TVector2D{1.0, 1.0};
  if (Beta > BetaCap) {
    vx *= BetaCap / Beta;
    vy *= BetaCap / Beta;
    Beta = BetaCap;
  }
  // The velocity changes evenly over the tick from the last one to this one,
  // so the charge covers their mean: its path is smooth, and at Pos it moves
  // with exactly (vx, vy), the velocity it emits with.
  Pos.X = PrevPos.X + 0.5 * (MouseVelocity.X + vx) * TimeStep;
  Pos.Y = PrevPos.Y + 0.5 * (MouseVelocity.Y + vy) * TimeStep;
  MouseVelocity = TVector2D{vx, vy};
  PrevPos = Pos;
  // Oldest first, so that no sample is read after it was overwritten.
  for (size_t i = 3; i >= 1; --i) {
    RecentStepsX[i] = RecentStepsX[i - 1];
    RecentStepsY[i] = RecentStepsY[i - 1];
  }
}
