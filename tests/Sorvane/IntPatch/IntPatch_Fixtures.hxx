// Small builders shared by the line tests.
#ifndef IntPatch_Fixtures_HeaderFile
#define IntPatch_Fixtures_HeaderFile

#include <IntPatch_Point.hxx>
#include <IntSurf_LineOn2S.hxx>

#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>

namespace IntPatch_Fixtures
{
inline Handle(Adaptor2d_HCurve2d) arc()
{
  return new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)));
}

// A vertex at line parameter thePar and 3D point theP (surface parameters
// (x, y) on both surfaces), with tolerance theTol.
inline IntPatch_Point vertex(const double thePar, const gp_Pnt& theP, const double theTol = 1e-3)
{
  IntPatch_Point aV;
  aV.SetValue(theP, theTol, Standard_False);
  aV.SetSurfaceParameters(theP.X(), theP.Y(), theP.X(), theP.Y());
  aV.SetLineParameter(thePar);
  return aV;
}

inline IntPatch_Point onArc(IntPatch_Point theV, const bool theOnFirst, const Handle(Adaptor2d_HCurve2d)& theArc,
                            const double theArcPar = 0.0)
{
  theV.SetArc(theOnFirst, theArc, theArcPar, IntSurf_Transition(Standard_False, IntSurf_In),
              IntSurf_Transition(Standard_False, IntSurf_Out));
  return theV;
}

// The points (k - 1, 0, 0), k = 1..theN, with (k - 1, 0) on both surfaces.
inline Handle(IntSurf_LineOn2S) straightCurve(const int theN, const double theStep = 1.0)
{
  Handle(IntSurf_LineOn2S) aL = new IntSurf_LineOn2S();
  for (int k = 1; k <= theN; ++k)
  {
    IntSurf_PntOn2S aP;
    const double    x = (k - 1) * theStep;
    aP.SetValue(gp_Pnt(x, 0, 0), x, 0.0, x, 0.0);
    aL->Add(aP);
  }
  return aL;
}
} // namespace IntPatch_Fixtures

#endif
