/*
 * Builds a cubic Bezier span as a B-spline with two knots and hands it to the base class.
 */
#include <Law_S.hxx>

IMPLEMENT_STANDARD_RTTI(Law_S, Law_BSpFunc)

void Law_S::Set(const Standard_Real P1, const Standard_Real V1, const Standard_Real D1, const Standard_Real P2,
                const Standard_Real V2, const Standard_Real D2)
{
  // The end slope of the span is 3 * (pole 2 - pole 1) / (P2 - P1). With P1 = 0, P2 = 6, V1 = 1,
  // D1 = 2, c is 2 and pole 2 is 5.
  const Standard_Real     c = (P2 - P1) / 3.0;
  TColStd_Array1OfReal    aPoles(1, 4);
  TColStd_Array1OfReal    aKnots(1, 2);
  TColStd_Array1OfInteger aMults(1, 2);
  aPoles(1) = V1;
  aPoles(2) = V1 + c * D1;
  aPoles(3) = V2 - c * D2;
  aPoles(4) = V2;
  aKnots(1) = P1;
  aKnots(2) = P2;
  aMults(1) = aMults(2) = 4;
  SetCurve(new Law_BSpline(aPoles, aKnots, aMults, 3, Standard_False));
}

void Law_S::Set(const Standard_Real P1, const Standard_Real V1, const Standard_Real P2, const Standard_Real V2)
{
  Set(P1, V1, 0.0, P2, V2, 0.0);
}
