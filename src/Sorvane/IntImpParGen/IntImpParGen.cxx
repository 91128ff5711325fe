/*
 * Classifies how two plane curves meet at a point already found, and shifts parameters of closed
 * domains by whole periods. The functions share no state: each works from its arguments alone. A
 * caller needs the positions first, since both transition functions take them as input. One of
 * these uses only tangents and returns false where they do not settle the matter; the other goes
 * on to second derivatives and can report a touch.
 */
#include <IntImpParGen.hxx>

#include <algorithm>
#include <cmath>

namespace
{
const Standard_Real THE_NULL_TANGENT = 1e-12;
const Standard_Real THE_PARALLEL     = 1e-8;
const Standard_Real THE_CURVATURE    = 1e-8;

// Crossing transitions by the sign of the cross product of the tangents.
inline void setCrossing(const Standard_Real theCross, const IntRes2d_Position Pos1, IntRes2d_Transition& Trans1,
                        const IntRes2d_Position Pos2, IntRes2d_Transition& Trans2)
{
  // With tangents (1, 0) and (0, 1) the cross product is 1, so curve 1 gets Out and curve 2 In.
  // Zero would fall into the second branch too, so both callers rule out near-parallel tangents
  // first.
  if (theCross < 0.0)
  {
    Trans1.SetValue(Standard_False, Pos1, IntRes2d_In);
    Trans2.SetValue(Standard_False, Pos2, IntRes2d_Out);
  }
  else
  {
    Trans1.SetValue(Standard_False, Pos1, IntRes2d_Out);
    Trans2.SetValue(Standard_False, Pos2, IntRes2d_In);
  }
}
} // namespace

void IntImpParGen::DeterminePosition(IntRes2d_Position& Pos, const IntRes2d_Domain& Dom, const gp_Pnt2d& P,
                                     const Standard_Real Param)
{
  Pos = IntRes2d_Middle;
  if (Dom.HasFirstPoint() && P.Distance(Dom.FirstPoint()) <= Dom.FirstTolerance())
    Pos = IntRes2d_Head;
  if (Dom.HasLastPoint() && P.Distance(Dom.LastPoint()) <= Dom.LastTolerance())
  {
    // When both ends are within tolerance, End wins only if Param is strictly nearer to the last
    // parameter; a tie stays Head.
    if (Pos != IntRes2d_Head
        || std::abs(Param - Dom.FirstParameter()) > std::abs(Param - Dom.LastParameter()))
      Pos = IntRes2d_End;
  }
}

Standard_Real IntImpParGen::NormalizeOnDomain(Standard_Real& Par, const IntRes2d_Domain& Dom)
{
  Standard_Real u = Par;
  if (!Dom.IsClosed())
    return u;
  Standard_Real p1, p2;
  Dom.EquivalentParameters(p1, p2);
  const Standard_Real T = p2 - p1;
  if (!(T > 0.0))
    return u;
  const Standard_Real aFirst = Dom.FirstParameter();
  const Standard_Real aLast  = Dom.LastParameter();
  // Shift up while below the first bound and a period keeps it below the
  // last one, then down while above the last bound and a period keeps it
  // above the first one.  Whole runs of periods are taken in one step, so
  // that a parameter far away is brought back at once; a step that no
  // longer moves the value ends the shift.
  const Standard_Real aBelow = std::min(aFirst, aLast - T);
  // On a domain shorter than its period, say 0 to 4 with T = 6, aBelow is -2, so u = -1 stays:
  // adding a period would give 5, past the last bound.
  while (u < aBelow)
  {
    const Standard_Real k = std::max(1.0, std::floor((aBelow - u) / T));
    const Standard_Real v = u + k * T;
    if (v == u)
      break;
    u = v;
  }
  const Standard_Real anAbove = std::max(aLast, aFirst + T);
  while (u > anAbove)
  {
    // With bounds 0 and 6 and T = 6, u = 20 drops by floor(14 / 6) = 2 periods to 8, then by the
    // minimum of one to 2.
    const Standard_Real k = std::max(1.0, std::floor((u - anAbove) / T));
    const Standard_Real v = u - k * T;
    if (v == u)
      break;
    u = v;
  }
  return u;
}

Standard_Boolean IntImpParGen::DetermineTransition(const IntRes2d_Position Pos1, const gp_Vec2d& Tan1,
                                                   IntRes2d_Transition& Trans1, const IntRes2d_Position Pos2,
                                                   const gp_Vec2d& Tan2, IntRes2d_Transition& Trans2,
                                                   const Standard_Real)
{
  Trans1.SetPosition(Pos1);
  Trans2.SetPosition(Pos2);
  const Standard_Real n1 = Tan1.Magnitude();
  const Standard_Real n2 = Tan2.Magnitude();
  if (n1 <= THE_NULL_TANGENT || n2 <= THE_NULL_TANGENT)
    return Standard_False;
  const Standard_Real s = Tan1.Crossed(Tan2);
  // The cross product is n1 * n2 times the sine of the angle, so this limits the angle whatever
  // the tangent lengths.
  if (std::abs(s) <= THE_PARALLEL * n1 * n2)
    return Standard_False;
  setCrossing(s, Pos1, Trans1, Pos2, Trans2);
  return Standard_True;
}

void IntImpParGen::DetermineTransition(const IntRes2d_Position Pos1, gp_Vec2d& Tan1, const gp_Vec2d& Norm1,
                                       IntRes2d_Transition& Trans1, const IntRes2d_Position Pos2, gp_Vec2d& Tan2,
                                       const gp_Vec2d& Norm2, IntRes2d_Transition& Trans2, const Standard_Real)
{
  Trans1.SetPosition(Pos1);
  Trans2.SetPosition(Pos2);
  Standard_Boolean K1 = Standard_True, K2 = Standard_True, D = Standard_True;
  // The limit applies to the squared length, so a tangent shorter than 1e-6 counts as null here.
  // The caller's Tan1 keeps the replacement; K1 records it.
  if (Tan1.SquareMagnitude() <= THE_NULL_TANGENT)
  {
    Tan1 = Norm1;
    K1   = Standard_False;
    if (Tan1.SquareMagnitude() <= THE_NULL_TANGENT)
      D = Standard_False;
  }
  if (Tan2.SquareMagnitude() <= THE_NULL_TANGENT)
  {
    Tan2 = Norm2;
    K2   = Standard_False;
    if (Tan2.SquareMagnitude() <= THE_NULL_TANGENT)
      D = Standard_False;
  }
  if (!D)
  {
    Trans1.SetValue(Pos1);
    Trans2.SetValue(Pos2);
    return;
  }
  const Standard_Real n1 = Tan1.Magnitude();
  const Standard_Real n2 = Tan2.Magnitude();
  const Standard_Real s  = Tan1.Crossed(Tan2);
  if (std::abs(s) > THE_PARALLEL * n1 * n2)
  {
    setCrossing(s, Pos1, Trans1, Pos2, Trans2);
    return;
  }
  const Standard_Boolean O = Tan1.Dot(Tan2) < 0.0;
  if (!K1 && !K2)
  {
    Trans1.SetValue(Standard_True, Pos1, IntRes2d_Undetermined, O);
    Trans2.SetValue(Standard_True, Pos2, IntRes2d_Undetermined, O);
    return;
  }
  // N is the left normal of curve 1, and C1 and C2 tell how far each second derivative points to
  // that side. For both tangents (1, 0), Norm1 = (0, 0) and Norm2 = (0, 2), C2 = 2 exceeds C1 = 0:
  // curve 2 is Inside, curve 1 Outside. With Tan2 = (-1, 0), O is true and both are Inside.
  const gp_Vec2d      N(-Tan1.Y() / n1, Tan1.X() / n1);
  const Standard_Real C1 = K1 ? N.Dot(Norm1) : 0.0;
  const Standard_Real C2 = K2 ? N.Dot(Norm2) : 0.0;
  if (std::abs(C1 - C2) <= THE_CURVATURE)
  {
    Trans1.SetValue(Standard_True, Pos1, IntRes2d_Undetermined, O);
    Trans2.SetValue(Standard_True, Pos2, IntRes2d_Undetermined, O);
  }
  else if (C2 > C1)
  {
    Trans2.SetValue(Standard_True, Pos2, IntRes2d_Inside, O);
    Trans1.SetValue(Standard_True, Pos1, O ? IntRes2d_Inside : IntRes2d_Outside, O);
  }
  else
  {
    Trans2.SetValue(Standard_True, Pos2, IntRes2d_Outside, O);
    Trans1.SetValue(Standard_True, Pos1, O ? IntRes2d_Outside : IntRes2d_Inside, O);
  }
}
