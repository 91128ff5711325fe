/*
 * Computes the curvature variation density at one parameter by running its formula on jets of the
 * six coordinates of C', C'' and C''', from which store takes the value and its derivatives by the
 * poles.
 */
#include <FairCurve_DistributionOfJerk.hxx>

FairCurve_DistributionOfJerk::FairCurve_DistributionOfJerk(const Standard_Integer               BSplOrder,
                                                           const Handle(TColStd_HArray1OfReal)& FlatKnots,
                                                           const Handle(TColgp_HArray1OfPnt2d)& Poles,
                                                           const Standard_Integer               DerivativeOrder,
                                                           const FairCurve_BattenLaw&           Law,
                                                           const Standard_Integer               NbValAux)
    : FairCurve_DistributionOfEnergy(BSplOrder, FlatKnots, Poles, DerivativeOrder, NbValAux),
      MyLaw(Law)
{
}

Standard_Boolean FairCurve_DistributionOfJerk::Value(const math_Vector& TParam, math_Vector& Jerk)
{
  Standard_Integer aFirst;
  gp_Vec2d         aD[3];
  Standard_Real    h = 0.0;
  if (!begin(TParam, Jerk, 3, MyLaw, 0.0, aFirst, aD, h))
    return Standard_False;

  typedef FairCurve_Jet<6> Jet;
  const Jet ax = Jet::Variable(0, aD[0].X()), ay = Jet::Variable(1, aD[0].Y());
  const Jet bx = Jet::Variable(2, aD[1].X()), by = Jet::Variable(3, aD[1].Y());
  const Jet cx = Jet::Variable(4, aD[2].X()), cy = Jet::Variable(5, aD[2].Y());
  const Jet s2 = ax * ax + ay * ay;
  const Jet Nc = ax * by - ay * bx;
  const Jet Dt = ax * bx + ay * by;
  // A successful begin means that C' does not vanish, which the negative powers of s2 need. With
  // C' = (1, 0), C'' = (1, 1) and C''' = (0, 2), Nc = 1, Dt = 1 and Jc = 2 - 3 = -1.
  const Jet Jc = (ax * cy - ay * cx) - Nc * Dt * s2.Pow(-1.0) * 3.0;
  const Jet R  = Jc * s2.Pow(-1.25);
  const Jet e  = R * R * (h * h * h / 12.0);
  // Entry u describes jet variable u, so both tables must keep the numbering used in the Variable
  // calls above.
  static const int anOrder[6] = {1, 1, 2, 2, 3, 3}, aCoord[6] = {0, 1, 0, 1, 0, 1};
  store(e, anOrder, aCoord, aFirst, Jerk);
  return Standard_True;
}
