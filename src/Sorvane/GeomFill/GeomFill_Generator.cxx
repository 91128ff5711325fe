/*
 * Runs the base profiler to bring the curves to a common degree and knots, then copies their poles
 * and weights, one curve per V column, into a B-spline surface.
 */
#include <GeomFill_Generator.hxx>

#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>

GeomFill_Generator::GeomFill_Generator() = default;

void GeomFill_Generator::Perform(const Standard_Real PTol)
{
  // Must come first: the pole, knot and degree queries below describe the compatible curves it
  // produces.
  GeomFill_Profiler::Perform(PTol);

  const Standard_Integer NU = NbPoles();
  const Standard_Integer NV = nbCurves();
  const Standard_Integer NK = NbKnots();

  TColStd_Array1OfReal    aUKnots(1, NK);
  TColStd_Array1OfInteger aUMults(1, NK);
  KnotsAndMults(aUKnots, aUMults);

  TColStd_Array1OfReal    aVKnots(1, NV);
  TColStd_Array1OfInteger aVMults(1, NV);
  for (Standard_Integer i = 1; i <= NV; i++)
  {
    aVKnots(i) = i - 1;
    aVMults(i) = 1;
  }
  // A clamped degree 1 direction needs multiplicities adding up to NV + 2. Three curves give knots
  // 0, 1, 2 with multiplicities 2, 1, 2, a sum of 5.
  aVMults(1)  = 2;
  aVMults(NV) = 2;

  TColgp_Array2OfPnt   aPoles(1, NU, 1, NV);
  TColStd_Array2OfReal aWeights(1, NU, 1, NV);
  TColgp_Array1OfPnt   aP(1, NU);
  TColStd_Array1OfReal aW(1, NU);
  for (Standard_Integer i = 1; i <= NV; i++)
  {
    Poles(i, aP);
    Weights(i, aW);
    for (Standard_Integer j = 1; j <= NU; j++)
    {
      aPoles(j, i)   = aP(j);
      aWeights(j, i) = aW(j);
    }
  }
  mySurface = new Geom_BSplineSurface(aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, Degree(), 1,
                                      IsPeriodic(), Standard_False);
}
