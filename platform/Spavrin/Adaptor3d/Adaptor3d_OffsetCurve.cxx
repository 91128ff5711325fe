/*
 * Evaluates a 2D curve offset from a basis curve and reports its kind, range and intervals.
 * Loading a basis comes first and resets the offset and range; loading an offset then sets both.
 * Points and derivatives all pass through evaluate, which hands over to the basis at offset 0 and
 * otherwise differentiates the unit normal. The interval methods ask the basis for a higher
 * continuity when there is an offset, because the normal already uses up one derivative.
 */
#include <Adaptor3d_OffsetCurve.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Precision.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_NullValue.hxx>
#include <Standard_OutOfRange.hxx>
#include <gp.hxx>

#include <algorithm>
#include <cmath>

namespace
{
// The vector turned a quarter turn clockwise: (y, -x).
gp_XY right(const gp_XY& theV)
{
  return gp_XY(theV.Y(), -theV.X());
}

// The offset contains the basis's first derivative and so loses one order: a C2 basis gives C1. CN
// stays CN, as one order less than unlimited is still unlimited.
GeomAbs_Shape oneLess(const GeomAbs_Shape S)
{
  switch (S)
  {
    case GeomAbs_NonC0:
    case GeomAbs_C0:
    case GeomAbs_G1:
    case GeomAbs_C1:
      return GeomAbs_C0;
    case GeomAbs_G2:
    case GeomAbs_C2:
      return GeomAbs_C1;
    case GeomAbs_C3:
      return GeomAbs_C2;
    default:
      return GeomAbs_CN;
  }
}

// One order more; C3 and above ask CN, which cuts at least as often.
GeomAbs_Shape oneMore(const GeomAbs_Shape S)
{
  switch (S)
  {
    case GeomAbs_NonC0:
    case GeomAbs_C0:
      return GeomAbs_C1;
    case GeomAbs_G1:
    case GeomAbs_C1:
      return GeomAbs_C2;
    case GeomAbs_G2:
    case GeomAbs_C2:
      return GeomAbs_C3;
    default:
      return GeomAbs_CN;
  }
}
} // namespace

// With no basis yet, the methods that call check raise Standard_NullObject until a curve is
// loaded.
Adaptor3d_OffsetCurve::Adaptor3d_OffsetCurve() : myOffset(0.0), myFirst(0.0), myLast(0.0) {}

Adaptor3d_OffsetCurve::Adaptor3d_OffsetCurve(const Handle(Adaptor2d_HCurve2d)& theC)
    : myOffset(0.0), myFirst(0.0), myLast(0.0)
{
  Load(theC);
}

Adaptor3d_OffsetCurve::Adaptor3d_OffsetCurve(const Handle(Adaptor2d_HCurve2d)& theC, const Standard_Real theOffset)
    : myOffset(0.0), myFirst(0.0), myLast(0.0)
{
  // The basis must be loaded first: the offset overload reads its range, and loading a basis
  // afterwards would set the offset back to 0.
  Load(theC);
  Load(theOffset);
}

Adaptor3d_OffsetCurve::Adaptor3d_OffsetCurve(const Handle(Adaptor2d_HCurve2d)& theC, const Standard_Real theOffset,
                                             const Standard_Real WFirst, const Standard_Real WLast)
    : myOffset(0.0), myFirst(0.0), myLast(0.0)
{
  Load(theC);
  Load(theOffset, WFirst, WLast);
}

void Adaptor3d_OffsetCurve::Load(const Handle(Adaptor2d_HCurve2d)& theC)
{
  if (theC.IsNull())
    Standard_NullObject::Raise("Adaptor3d_OffsetCurve::Load");
  myCurve  = theC;
  myOffset = 0.0;
  myFirst  = theC->FirstParameter();
  myLast   = theC->LastParameter();
}

void Adaptor3d_OffsetCurve::Load(const Standard_Real theOffset)
{
  check();
  // Takes the full range of the basis again, so a range given earlier by WFirst and WLast is lost.
  Load(theOffset, myCurve->FirstParameter(), myCurve->LastParameter());
}

void Adaptor3d_OffsetCurve::Load(const Standard_Real theOffset, const Standard_Real WFirst,
                                 const Standard_Real WLast)
{
  check();
  myOffset = theOffset;
  // The bounds are stored as given, without comparing them with the basis's range or with each
  // other.
  myFirst  = WFirst;
  myLast   = WLast;
}

void Adaptor3d_OffsetCurve::check() const
{
  if (myCurve.IsNull())
    Standard_NullObject::Raise("Adaptor3d_OffsetCurve: no basis curve");
}

Standard_Real Adaptor3d_OffsetCurve::FirstParameter() const
{
  return myFirst;
}

Standard_Real Adaptor3d_OffsetCurve::LastParameter() const
{
  return myLast;
}

GeomAbs_Shape Adaptor3d_OffsetCurve::Continuity() const
{
  check();
  return myOffset == 0.0 ? myCurve->Continuity() : oneLess(myCurve->Continuity());
}

Standard_Integer Adaptor3d_OffsetCurve::NbIntervals(const GeomAbs_Shape S) const
{
  check();
  // For C1 intervals of a true offset the basis is asked for its C2 intervals, since a jump in its
  // second derivative is a jump in the first derivative of the offset.
  const GeomAbs_Shape    aS  = myOffset == 0.0 ? S : oneMore(S);
  const Standard_Integer aNb = myCurve->NbIntervals(aS);
  TColStd_Array1OfReal   aT(1, aNb + 1);
  myCurve->Intervals(aT, aS);
  const Standard_Real aTol = Precision::PConfusion();
  Standard_Integer    aCount = 1;
  // Only breaks strictly inside the loaded range count. With basis breaks 0, 1, 2, 3 and the range
  // [0.5, 2], the break at 1 counts and the one at 2 falls on the end, so the result is 2.
  for (Standard_Integer i = 2; i <= aNb; ++i)
    if (aT(i) > myFirst + aTol && aT(i) < myLast - aTol)
      ++aCount;
  return aCount;
}

void Adaptor3d_OffsetCurve::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  check();
  const GeomAbs_Shape    aS  = myOffset == 0.0 ? S : oneMore(S);
  const Standard_Integer aNb = myCurve->NbIntervals(aS);
  TColStd_Array1OfReal   aT(1, aNb + 1);
  myCurve->Intervals(aT, aS);
  const Standard_Real aTol = Precision::PConfusion();
  Standard_Integer    k    = T.Lower();
  T(k++)                   = myFirst;
  // This filter must stay the same as in NbIntervals, from which callers size T. For the example
  // there, T receives 0.5, 1 and 2.
  for (Standard_Integer i = 2; i <= aNb; ++i)
    if (aT(i) > myFirst + aTol && aT(i) < myLast - aTol)
    {
      // Stops one short of the end, because the last entry is still needed for myLast.
      if (k >= T.Upper())
        Standard_OutOfRange::Raise("Adaptor3d_OffsetCurve::Intervals: array too short");
      T(k++) = aT(i);
    }
  if (k > T.Upper())
    Standard_OutOfRange::Raise("Adaptor3d_OffsetCurve::Intervals: array too short");
  T(k) = myLast;
}

Standard_Boolean Adaptor3d_OffsetCurve::IsClosed() const
{
  check();
  // An infinite end has no point to evaluate, so such a curve counts as open.
  if (Precision::IsInfinite(myFirst) || Precision::IsInfinite(myLast))
    return Standard_False;
  return Value(myFirst).Distance(Value(myLast)) <= Precision::Confusion();
}

Standard_Boolean Adaptor3d_OffsetCurve::IsPeriodic() const
{
  check();
  return myCurve->IsPeriodic();
}

Standard_Real Adaptor3d_OffsetCurve::Period() const
{
  check();
  return myCurve->Period();
}

void Adaptor3d_OffsetCurve::evaluate(const Standard_Real U, const Standard_Integer theOrder, gp_Pnt2d& theP,
                                     gp_Vec2d* theV) const
{
  check();
  // Offset 0 needs no normal, so this path asks for no extra derivative and also works where the
  // tangent vanishes.
  if (myOffset == 0.0)
  {
    switch (theOrder)
    {
      case 0:
        myCurve->D0(U, theP);
        break;
      case 1:
        myCurve->D1(U, theP, theV[0]);
        break;
      case 2:
        myCurve->D2(U, theP, theV[0], theV[1]);
        break;
      default:
        myCurve->D3(U, theP, theV[0], theV[1], theV[2]);
    }
    return;
  }
  // B and its derivatives up to theOrder + 1 (the normal needs one more).
  gp_XY    aB[5];
  gp_Pnt2d aP;
  gp_Vec2d aV1, aV2, aV3;
  if (theOrder == 0)
    myCurve->D1(U, aP, aV1);
  else if (theOrder == 1)
    myCurve->D2(U, aP, aV1, aV2);
  else
    myCurve->D3(U, aP, aV1, aV2, aV3);
  aB[0] = aP.XY();
  aB[1] = aV1.XY();
  aB[2] = aV2.XY();
  aB[3] = aV3.XY();
  // D3 stops at the third derivative, so the fourth, needed only for the third derivative of the
  // normal, is fetched separately.
  if (theOrder == 3)
    aB[4] = myCurve->DN(U, 4).XY();

  // N = right(T) g with T = B', g = (T.T)^(-1/2); its derivatives by
  // Leibniz' rule from those of g.
  const gp_XY*        aT = aB + 1;
  // q is the squared length of the tangent, which is why the limit below is squared too. A zero
  // tangent has no normal and would lead to a division by zero.
  const Standard_Real q  = aT[0].SquareModulus();
  if (q <= gp::Resolution() * gp::Resolution())
    Standard_NullValue::Raise("Adaptor3d_OffsetCurve: null tangent");
  // q and its derivatives by the product rule. Each is filled only up to theOrder, as the higher
  // entries of aB were not computed.
  Standard_Real dq[4] = {q, 0.0, 0.0, 0.0};
  if (theOrder >= 1)
    dq[1] = 2.0 * aT[0].Dot(aT[1]);
  if (theOrder >= 2)
    dq[2] = 2.0 * (aT[1].Dot(aT[1]) + aT[0].Dot(aT[2]));
  if (theOrder >= 3)
    dq[3] = 2.0 * (3.0 * aT[1].Dot(aT[2]) + aT[0].Dot(aT[3]));
  const Standard_Real s1 = 1.0 / std::sqrt(q), s3 = s1 / q, s5 = s3 / q, s7 = s5 / q;
  // The chain rule applied to q^(-1/2). Entries of g above theOrder are built from the zeros in dq
  // and are not read by the loop below.
  const Standard_Real g[4] = {s1, -0.5 * s3 * dq[1], 0.75 * s5 * dq[1] * dq[1] - 0.5 * s3 * dq[2],
                              -1.875 * s7 * dq[1] * dq[1] * dq[1] + 2.25 * s5 * dq[1] * dq[2] - 0.5 * s3 * dq[3]};
  static const Standard_Real aBinom[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};
  gp_XY                      aN[4];
  for (Standard_Integer k = 0; k <= theOrder; ++k)
  {
    aN[k] = gp_XY(0.0, 0.0);
    // Turning a vector is linear, so the derivative of right(T) is right of the derivative. For k
    // = 2 the sum is right(T) g'' + 2 right(T') g' + right(T'') g.
    for (Standard_Integer j = 0; j <= k; ++j)
      aN[k] += right(aT[j]) * (aBinom[k][j] * g[k - j]);
  }
  // For a tangent (2, 0), q is 4 and g is 0.5, so the normal is (0, -1) and an offset of 3 moves
  // the point down by 3.
  theP.SetXY(aB[0] + aN[0] * myOffset);
  for (Standard_Integer k = 1; k <= theOrder; ++k)
    theV[k - 1].SetXY(aB[k] + aN[k] * myOffset);
}

gp_Pnt2d Adaptor3d_OffsetCurve::Value(const Standard_Real U) const
{
  gp_Pnt2d aP;
  evaluate(U, 0, aP, nullptr);
  return aP;
}

void Adaptor3d_OffsetCurve::D0(const Standard_Real U, gp_Pnt2d& P) const
{
  evaluate(U, 0, P, nullptr);
}

void Adaptor3d_OffsetCurve::D1(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V) const
{
  evaluate(U, 1, P, &V);
}

void Adaptor3d_OffsetCurve::D2(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2) const
{
  gp_Vec2d aV[2];
  evaluate(U, 2, P, aV);
  V1 = aV[0];
  V2 = aV[1];
}

void Adaptor3d_OffsetCurve::D3(const Standard_Real U, gp_Pnt2d& P, gp_Vec2d& V1, gp_Vec2d& V2,
                               gp_Vec2d& V3) const
{
  gp_Vec2d aV[3];
  evaluate(U, 3, P, aV);
  V1 = aV[0];
  V2 = aV[1];
  V3 = aV[2];
}

gp_Vec2d Adaptor3d_OffsetCurve::DN(const Standard_Real U, const Standard_Integer N) const
{
  // Checked before evaluate, whose result array has room for three derivatives; order 0 is refused
  // because it would be the point and not a vector.
  if (N < 1 || N > 3)
    Standard_OutOfRange::Raise("Adaptor3d_OffsetCurve::DN: order outside 1..3");
  gp_Pnt2d aP;
  gp_Vec2d aV[3];
  evaluate(U, N, aP, aV);
  return aV[N - 1];
}

Standard_Real Adaptor3d_OffsetCurve::Resolution(const Standard_Real R2d) const
{
  check();
  // An offset line is only shifted, so its speed is that of the basis and the basis's answer
  // holds.
  if (myOffset == 0.0 || myCurve->GetType() == GeomAbs_Line)
    return myCurve->Resolution(R2d);
  if (Precision::IsInfinite(myFirst) || Precision::IsInfinite(myLast))
    return myCurve->Resolution(R2d);
  // The largest speed sampled over the range.
  Standard_Real aMax = 0.0;
  // Takes 33 points, both ends included. A counter-clockwise circle of radius 10 with offset 5 has
  // speed 15 throughout, so R2d = 0.03 gives a step of 0.002.
  for (Standard_Integer i = 0; i <= 32; ++i)
  {
    gp_Pnt2d aP;
    gp_Vec2d aV;
    D1(myFirst + (myLast - myFirst) * i / 32.0, aP, aV);
    aMax = std::max(aMax, aV.Magnitude());
  }
  // If the speed is zero at all the samples, the general conversion of Precision avoids dividing
  // by it.
  return aMax > 0.0 ? R2d / aMax : Precision::Parametric(R2d);
}

Standard_Real Adaptor3d_OffsetCurve::offsetRadius() const
{
  const gp_Circ2d aC = myCurve->Circle();
  // Counter-clockwise circles have their right side outside.
  const Standard_Boolean isDirect = aC.Axis().XDirection().Crossed(aC.Axis().YDirection()) > 0.0;
  // May be zero or negative: radius 5 with offset -7 on a counter-clockwise circle gives -2.
  // GetType tests for this before Circle builds anything.
  return isDirect ? aC.Radius() + myOffset : aC.Radius() - myOffset;
}

GeomAbs_CurveType Adaptor3d_OffsetCurve::GetType() const
{
  check();
  const GeomAbs_CurveType aType = myCurve->GetType();
  if (myOffset == 0.0)
    return aType;
  switch (aType)
  {
    case GeomAbs_Line:
    case GeomAbs_BezierCurve:
    case GeomAbs_BSplineCurve:
      return aType;
    case GeomAbs_Circle:
      return offsetRadius() > gp::Resolution() ? GeomAbs_Circle : GeomAbs_OtherCurve;
    default:
      return GeomAbs_OtherCurve;
  }
}

gp_Lin2d Adaptor3d_OffsetCurve::Line() const
{
  if (GetType() != GeomAbs_Line)
    Standard_NoSuchObject::Raise("Adaptor3d_OffsetCurve::Line");
  // GetType has already checked that a basis is loaded, so it can be used directly here and in the
  // conic accessors below.
  const gp_Lin2d aL = myCurve->Line();
  const gp_XY    aN = right(aL.Direction().XY());
  // Moving only the location keeps the direction, so a parameter U on this line matches the same U
  // on the basis.
  return gp_Lin2d(gp_Pnt2d(aL.Location().XY() + aN * myOffset), aL.Direction());
}

gp_Circ2d Adaptor3d_OffsetCurve::Circle() const
{
  if (GetType() != GeomAbs_Circle)
    Standard_NoSuchObject::Raise("Adaptor3d_OffsetCurve::Circle");
  if (myOffset == 0.0)
    return myCurve->Circle();
  // The axes are those of the basis, which keeps the centre, the sense and the start of the angle,
  // so parameters still correspond.
  return gp_Circ2d(myCurve->Circle().Axis(), offsetRadius());
}

gp_Elips2d Adaptor3d_OffsetCurve::Ellipse() const
{
  // GetType reports an ellipse only at offset 0, so the basis's own ellipse is the exact answer;
  // the hyperbola and parabola work the same way.
  if (GetType() != GeomAbs_Ellipse)
    Standard_NoSuchObject::Raise("Adaptor3d_OffsetCurve::Ellipse");
  return myCurve->Ellipse();
}

gp_Hypr2d Adaptor3d_OffsetCurve::Hyperbola() const
{
  if (GetType() != GeomAbs_Hyperbola)
    Standard_NoSuchObject::Raise("Adaptor3d_OffsetCurve::Hyperbola");
  return myCurve->Hyperbola();
}

gp_Parab2d Adaptor3d_OffsetCurve::Parabola() const
{
  if (GetType() != GeomAbs_Parabola)
    Standard_NoSuchObject::Raise("Adaptor3d_OffsetCurve::Parabola");
  return myCurve->Parabola();
}

Standard_Integer Adaptor3d_OffsetCurve::Degree() const
{
  check();
  return myCurve->Degree();
}

Standard_Boolean Adaptor3d_OffsetCurve::IsRational() const
{
  check();
  return myCurve->IsRational();
}

Standard_Integer Adaptor3d_OffsetCurve::NbPoles() const
{
  check();
  return myCurve->NbPoles();
}

Standard_Integer Adaptor3d_OffsetCurve::NbKnots() const
{
  check();
  return myCurve->NbKnots();
}

Standard_Integer Adaptor3d_OffsetCurve::NbSamples() const
{
  check();
  // This is the basis's own count; it does not change with the offset or with a narrower loaded
  // range.
  return myCurve->NbSamples();
}

Handle(Geom2d_BezierCurve) Adaptor3d_OffsetCurve::Bezier() const
{
  check();
  // There is no test of kind here, unlike in Line or Circle, and the offset is not applied to the
  // returned curve. Use Value or D0 for points of the offset.
  return myCurve->Bezier();
}

Handle(Geom2d_BSplineCurve) Adaptor3d_OffsetCurve::BSpline() const
{
  check();
  return myCurve->BSpline();
}
