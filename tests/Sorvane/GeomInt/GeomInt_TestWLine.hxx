// A walking line through the points (x, y, 0) of thePts, each with the
// parameters (x, y) on both surfaces, and vertices at the line parameters
// theVtx.
#ifndef GeomInt_TestWLine_HeaderFile
#define GeomInt_TestWLine_HeaderFile

#include <IntPatch_WLine.hxx>
#include <IntSurf_LineOn2S.hxx>
#include <gp_Pnt2d.hxx>

#include <vector>

inline Handle(IntPatch_WLine) GeomInt_TestWLine(const std::vector<gp_Pnt2d>& thePts,
                                                const std::vector<double>&   theVtx = {})
{
  Handle(IntSurf_LineOn2S) aPts = new IntSurf_LineOn2S();
  for (const gp_Pnt2d& aUV : thePts)
  {
    IntSurf_PntOn2S aP;
    aP.SetValue(gp_Pnt(aUV.X(), aUV.Y(), 0), aUV.X(), aUV.Y(), aUV.X(), aUV.Y());
    aPts->Add(aP);
  }
  Handle(IntPatch_WLine) aL = new IntPatch_WLine(aPts, Standard_False);
  for (const double v : theVtx)
  {
    IntPatch_Point aV;
    aV.SetLineParameter(v);
    aL->AddVertex(aV);
  }
  return aL;
}

#endif
