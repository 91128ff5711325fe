// Models and comparisons for the translation tests: written entities are
// read back through the IGES reader's curve and surface tools and compared
// with the geometry they came from.
#ifndef GeomToIGES_TestTools_HeaderFile
#define GeomToIGES_TestTools_HeaderFile

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESToBRep_BasicCurve.hxx>
#include <IGESToBRep_BasicSurface.hxx>

#include <algorithm>

namespace GeomToIGESTest
{
// A model whose unit flag is theFlag (1 inch: factor 25.4; 2 millimetre).
inline Handle(IGESData_IGESModel) model(const int theFlag)
{
  Handle(IGESData_IGESModel) aModel   = new IGESData_IGESModel;
  IGESData_GlobalSection     aSection = aModel->GlobalSection();
  aSection.SetUnitFlag(theFlag);
  aModel->SetGlobalSection(aSection);
  return aModel;
}

inline Handle(Geom_Curve) readCurve(const Handle(IGESData_IGESEntity)& theEntity,
                                    const Handle(IGESData_IGESModel)&  theModel)
{
  IGESToBRep_BasicCurve aTool;
  if (!theModel.IsNull())
    aTool.SetModel(theModel);
  return aTool.TransferBasicCurve(theEntity);
}

inline Handle(Geom_Surface) readSurface(const Handle(IGESData_IGESEntity)& theEntity,
                                        const Handle(IGESData_IGESModel)&  theModel)
{
  IGESToBRep_BasicSurface aTool;
  if (!theModel.IsNull())
    aTool.SetModel(theModel);
  return aTool.TransferBasicSurface(theEntity);
}

// The largest distance from theNb + 1 points of theFrom over [theF, theL]
// to the curve theTo.
inline double farthest(const Handle(Geom_Curve)& theFrom, const double theF, const double theL,
                       const Handle(Geom_Curve)& theTo, const int theNb = 64)
{
  double aMax = 0.0;
  for (int i = 0; i <= theNb; ++i)
  {
    const gp_Pnt                aP = theFrom->Value(theF + (theL - theF) * i / theNb);
    GeomAPI_ProjectPointOnCurve aProj(aP, theTo);
    aMax = std::max(aMax, aProj.NbPoints() > 0 ? aProj.LowerDistance() : 1e300);
  }
  return aMax;
}

// The same from samples of a surface patch to a surface.
inline double farthest(const Handle(Geom_Surface)& theFrom, const double theU1, const double theU2,
                       const double theV1, const double theV2, const Handle(Geom_Surface)& theTo, const int theNb = 8)
{
  double aMax = 0.0;
  for (int i = 0; i <= theNb; ++i)
    for (int j = 0; j <= theNb; ++j)
    {
      const gp_Pnt aP = theFrom->Value(theU1 + (theU2 - theU1) * i / theNb, theV1 + (theV2 - theV1) * j / theNb);
      GeomAPI_ProjectPointOnSurf aProj(aP, theTo);
      aMax = std::max(aMax, aProj.NbPoints() > 0 ? aProj.LowerDistance() : 1e300);
    }
  return aMax;
}
} // namespace GeomToIGESTest

#endif
