/*
 * Computes the bending density at one parameter from jets of the coordinates of C' and C'', which
 * store turns into derivatives by the poles.
 */
#include <FairCurve_DistributionOfSagging.hxx>

FairCurve_DistributionOfSagging::FairCurve_DistributionOfSagging(const Standard_Integer               BSplOrder,
                                                                 const Handle(TColStd_HArray1OfReal)& FlatKnots,
                                                                 const Handle(TColgp_HArray1OfPnt2d)& Poles,
                                                                 const Standard_Integer     DerivativeOrder,
                                                                 const FairCurve_BattenLaw& Law,
                                                                 const Standard_Integer     NbValAux)
    : FairCurve_DistributionOfEnergy(BSplOrder, FlatKnots, Poles, DerivativeOrder, NbValAux),
      MyLaw(Law)
{
}

Standard_Boolean FairCurve_DistributionOfSagging::Value(const math_Vector& TParam, math_Vector& Sagging)
{
  Standard_Integer aFirst;
  gp_Vec2d         aD[3];
  Standard_Real    h = 0.0;
  if (!begin(TParam, Sagging, 2, MyLaw, 0.0, aFirst, aD, h))
    return Standard_False;

  typedef FairCurve_Jet<4> Jet;
  const Jet ax = Jet::Variable(0, aD[0].X()), ay = Jet::Variable(1, aD[0].Y());
  const Jet bx = Jet::Variable(2, aD[1].X()), by = Jet::Variable(3, aD[1].Y());
  const Jet Nc = ax * by - ay * bx;
  // R * R is the squared curvature times |C'|, so its integral over t is one over arc length. With
  // C' = (2, 0) and C'' = (0, 4), Nc = 8, the curvature is 8 / 2^3 = 1 and R * R = 64 / 2^5 = 2.
  const Jet R  = Nc * (ax * ax + ay * ay).Pow(-1.25);
  // h is a plain number, not a jet variable, so the entries for a sliding length come out as 0.
  const Jet e  = R * R * (h * h * h / 12.0);
  static const int anOrder[4] = {1, 1, 2, 2}, aCoord[4] = {0, 1, 0, 1};
  store(e, anOrder, aCoord, aFirst, Sagging);
  return Standard_True;
}
