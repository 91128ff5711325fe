#include <IGESToBRep_CurveAndSurface.hxx>

#include <GeomAdaptor_Surface.hxx>
#include <IGESData_GlobalSection.hxx>
#include <Interface_Static.hxx>
#include <Precision.hxx>

#include <algorithm>

namespace
{
constexpr Standard_Integer THE_PROCESS_SIZE = 10000;
}

IGESToBRep_CurveAndSurface::IGESToBRep_CurveAndSurface()
    : IGESToBRep_CurveAndSurface(1.e-4, 1.e-6, 1.e-4, Standard_True, Standard_False, Standard_False)
{}

IGESToBRep_CurveAndSurface::IGESToBRep_CurveAndSurface(const Standard_Real    theEps,
                                                       const Standard_Real    theEpsCoeff,
                                                       const Standard_Real    theEpsGeom,
                                                       const Standard_Boolean theModeTransfer,
                                                       const Standard_Boolean theModeApprox,
                                                       const Standard_Boolean theOptimized)
    : myEps(theEps)
    , myEpsCoeff(theEpsCoeff)
    , myEpsGeom(theEpsGeom)
    , myMinTol(-1.0)
    , myMaxTol(-1.0)
    , myModeIsTopo(theModeTransfer)
    , myModeApprox(theModeApprox)
    , myContIsOpti(theOptimized)
    , myUnitFactor(1.0)
    , mySurfaceCurve(0)
    , myContinuity(0)
    , myUVResolution(0.0)
    , myIsResolCom(Standard_False)
    , myTP(new Transfer_TransientProcess(THE_PROCESS_SIZE))
{
  UpdateMinMaxTol();
}

void IGESToBRep_CurveAndSurface::Init()
{
  myEps          = 1.e-4;
  myEpsCoeff     = 1.e-6;
  myEpsGeom      = 1.e-4;
  myModeIsTopo   = Standard_True;
  myModeApprox   = Standard_False;
  myContIsOpti   = Standard_False;
  myUnitFactor   = 1.0;
  mySurfaceCurve = 0;
  myContinuity   = 0;
  mySurface.Nullify();
  myUVResolution = 0.0;
  myIsResolCom   = Standard_False;
  myTP           = new Transfer_TransientProcess(THE_PROCESS_SIZE);
  UpdateMinMaxTol();
}

void IGESToBRep_CurveAndSurface::SetEpsGeom(const Standard_Real theEps)
{
  myEpsGeom = theEps;
  UpdateMinMaxTol();
}

void IGESToBRep_CurveAndSurface::UpdateMinMaxTol()
{
  myMaxTol = std::max(Interface_Static::RVal("read.maxprecision.val"), myEpsGeom * myUnitFactor);
  myMinTol = Precision::Confusion();
}

void IGESToBRep_CurveAndSurface::SetModel(const Handle(IGESData_IGESModel)& theModel)
{
  myModel = theModel;
  if (!myModel.IsNull())
  {
    // A section without a known unit answers 0: that is no unit at all, and
    // it would flatten every curve and surface to the origin.
    const Standard_Real aUnit = myModel->GlobalSection().UnitValue();
    if (aUnit != 1.0 && aUnit > 0.0)
    {
      myUnitFactor = aUnit;
      if (!myTP.IsNull() && myTP->TraceLevel() > 2)
        myTP->Messenger()->Send(TCollection_AsciiString("UnitFactor = ") + TCollection_AsciiString(aUnit));
    }
  }
  UpdateMinMaxTol();
}

void IGESToBRep_CurveAndSurface::SetSurface(const Handle(Geom_Surface)& theSurface)
{
  if (mySurface == theSurface)
    return;
  mySurface      = theSurface;
  myUVResolution = 0.0;
  myIsResolCom   = Standard_False;
}

Standard_Real IGESToBRep_CurveAndSurface::GetUVResolution()
{
  if (!myIsResolCom && !mySurface.IsNull())
  {
    myIsResolCom = Standard_True;
    const GeomAdaptor_Surface anAdaptor(mySurface);
    myUVResolution = std::min(anAdaptor.UResolution(1.0), anAdaptor.VResolution(1.0));
  }
  return myUVResolution;
}
