/*
 * Grades the junction of two curves from their points and first three derivatives. The tests run
 * from the weakest condition to the strongest and the first that fails fixes the answer; tangents
 * of equal length lead to the C grades, others to the G grades through curvature.
 */
#include <GeomLProp.hxx>

#include <Precision.hxx>
#include <Standard_NullObject.hxx>
#include <gp.hxx>

#include <cmath>

GeomAbs_Shape GeomLProp::Continuity(const Handle(Geom_Curve)& C1, const Handle(Geom_Curve)& C2,
                                    const Standard_Real u1, const Standard_Real u2, const Standard_Boolean theR1,
                                    const Standard_Boolean theR2, const Standard_Real theTl,
                                    const Standard_Real theTa)
{
  if (C1.IsNull() || C2.IsNull())
    Standard_NullObject::Raise("GeomLProp::Continuity: null curve");
  gp_Pnt aP1, aP2;
  gp_Vec aD1[3], aD2[3];
  C1->D3(u1, aP1, aD1[0], aD1[1], aD1[2]);
  C2->D3(u2, aP2, aD2[0], aD2[1], aD2[2]);
  // Running a curve backwards puts -t for t, which turns the first and third derivatives and
  // leaves the second alone.
  if (!theR1)
  {
    aD1[0].Reverse();
    aD1[2].Reverse();
  }
  if (!theR2)
  {
    aD2[0].Reverse();
    aD2[2].Reverse();
  }
  if (aP1.Distance(aP2) > theTl)
    return GeomAbs_NonC0;
  // The null tests come first because gp_Vec::Angle raises on a vector without length.
  const Standard_Real aN1 = aD1[0].Magnitude(), aN2 = aD2[0].Magnitude();
  if (aN1 <= gp::Resolution() || aN2 <= gp::Resolution() || aD1[0].Angle(aD2[0]) > theTa)
    return GeomAbs_C0;
  if (std::abs(aN1 - aN2) <= theTl)
  {
    if ((aD1[1] - aD2[1]).Magnitude() > theTl)
      return GeomAbs_C1;
    if ((aD1[2] - aD2[2]).Magnitude() > theTl)
      return GeomAbs_C2;
    return GeomAbs_C3;
  }
  // Geometric continuity: compare the curvature vectors.
  const gp_Vec        aK1  = aD1[0].Crossed(aD1[1]) / (aN1 * aN1 * aN1);
  // Dividing by the cubed speed removes the parametrization: a circle of radius 2 gives 4/8 = 0.5
  // at speed 2 and 32/64 = 0.5 at speed 4.
  const gp_Vec        aK2  = aD2[0].Crossed(aD2[1]) / (aN2 * aN2 * aN2);
  const Standard_Real aKm1 = aK1.Magnitude(), aKm2 = aK2.Magnitude();
  const Standard_Real aKmax = std::max(aKm1, aKm2);
  if (aKmax <= theTl)
    return GeomAbs_G2;
  // A vanishing curvature has no direction, so it must leave before the angle below is taken.
  if (std::abs(aKm1 - aKm2) > theTl * aKmax || aKm1 <= gp::Resolution() || aKm2 <= gp::Resolution())
    return GeomAbs_G1;
  return aK1.Angle(aK2) <= theTa ? GeomAbs_G2 : GeomAbs_G1;
}

GeomAbs_Shape GeomLProp::Continuity(const Handle(Geom_Curve)& C1, const Handle(Geom_Curve)& C2,
                                    const Standard_Real u1, const Standard_Real u2, const Standard_Boolean theR1,
                                    const Standard_Boolean theR2)
{
  return Continuity(C1, C2, u1, u2, theR1, theR2, Precision::Confusion(), Precision::Angular());
}
