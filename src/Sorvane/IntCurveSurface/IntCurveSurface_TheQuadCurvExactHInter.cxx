#include <IntCurveSurface_TheQuadCurvExactHInter.hxx>

#include <IntCurveSurface_TheHCurveTool.hxx>
#include <IntCurveSurface_TheQuadCurvFuncOfTheQuadCurvExactHInter.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <math_FunctionAllRoots.hxx>
#include <math_FunctionSample.hxx>

namespace
{
// The least number of samples of a piece: the curve tool's count alone may
// be 2 (a line, a degree-1 B-spline of one span), which misses two roots
// between samples of one sign.
const Standard_Integer THE_MIN_SAMPLES = 10;

// Samples for each the curve tool counts, on a plane and on the others.  It
// counts about Degree samples a knot span, and along a span of degree p the
// distance to a plane has up to p - 1 extrema, that to a sphere, cylinder or
// cone up to 2p - 1 (its square is a polynomial of degree 2p there), while
// the search between two samples sees one: two crossings close together,
// or a dip and a bump between two samples, were left out.
const Standard_Integer THE_PLANE_DENSITY = 2, THE_DENSITY = 4;
} // namespace

IntCurveSurface_TheQuadCurvExactHInter::IntCurveSurface_TheQuadCurvExactHInter(const Handle(Adaptor3d_HSurface)& S,
                                                                               const Handle(Adaptor3d_HCurve)& C)
    : nbpnts(-1), nbintv(-1)
{
  IntSurf_Quadric aQuadric;
  switch (S->GetType())
  {
    case GeomAbs_Plane:
      aQuadric.SetValue(S->Plane());
      break;
    case GeomAbs_Cylinder:
      aQuadric.SetValue(S->Cylinder());
      break;
    case GeomAbs_Cone:
      aQuadric.SetValue(S->Cone());
      break;
    case GeomAbs_Sphere:
      aQuadric.SetValue(S->Sphere());
      break;
    default:
      break;
  }
  IntCurveSurface_TheQuadCurvFuncOfTheQuadCurvExactHInter aFunc(aQuadric, C);

  const Standard_Integer aNbIntervals = C->NbIntervals(GeomAbs_C1);
  TColStd_Array1OfReal   aBounds(1, aNbIntervals + 1);
  C->Intervals(aBounds, GeomAbs_C1);
  for (Standard_Integer i = 1; i <= aNbIntervals; ++i)
  {
    const Standard_Real    a = aBounds(i), b = aBounds(i + 1);
    const Standard_Integer n = (S->GetType() == GeomAbs_Plane ? THE_PLANE_DENSITY : THE_DENSITY)
                               * Max(IntCurveSurface_TheHCurveTool::NbSamples(C, a, b), THE_MIN_SAMPLES);
    const math_FunctionSample   aSample(a, b, n);
    const math_FunctionAllRoots aRoots(aFunc, aSample, 1e-14, 1e-8, 1e-8);
    if (!aRoots.IsDone())
      return;
    for (Standard_Integer k = 1; k <= aRoots.NbPoints(); ++k)
      pnts.Append(aRoots.GetPoint(k));
    for (Standard_Integer k = 1; k <= aRoots.NbIntervals(); ++k)
    {
      Standard_Real anA, aB;
      aRoots.GetInterval(k, anA, aB);
      intv.Append(anA);
      intv.Append(aB);
    }
  }
  nbpnts = pnts.Length();
  nbintv = intv.Length() / 2;
}
