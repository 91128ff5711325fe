// The settings and the recording place shared by the tools that translate
// IGES entities into geometry and shapes.  A tool made as a copy of another
// shares its model and transfer process (handles are shared, not copied)
// and takes every setting with it.
//
// Settings: the general precision (working epsilon, 1e-4), the coefficient
// precision (1e-6), the geometric precision of the file (1e-4, file units),
// the transfer mode (true: the caller places the entity's transformation on
// the result; false: the geometric tools build it into the geometry), the
// approximation mode, the optimised flag, the unit factor (model length
// unit over system length unit, 1.0), the surface-curve mode and the
// continuity to which converted B-splines are raised (0).
//
// Tolerances: the maximal tolerance is kept equal to the larger of the
// static parameter "read.maxprecision.val" and the geometric precision
// times the unit factor, the minimal one to Precision::Confusion(); every
// change of either input updates them (UpdateMinMaxTol).
//
// SetModel takes the unit of the model's global section as the unit factor
// when it differs from 1 (a unit of 1, or none, leaves the factor as it
// was).
//
// SetSurface keeps the parametric resolution computed for the current
// surface while the same surface is set again; GetUVResolution computes it
// on first use (0 while no surface is set).
//
// SendFail and SendWarning record a keyed message on an entity in the
// transfer process.
#ifndef IGESToBRep_CurveAndSurface_HeaderFile
#define IGESToBRep_CurveAndSurface_HeaderFile

#include <Geom_Surface.hxx>
#include <IGESData_IGESModel.hxx>
#include <Message_Msg.hxx>
#include <Transfer_TransientProcess.hxx>

class IGESToBRep_CurveAndSurface
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESToBRep_CurveAndSurface();
  Standard_EXPORT IGESToBRep_CurveAndSurface(const Standard_Real    theEps,
                                             const Standard_Real    theEpsCoeff,
                                             const Standard_Real    theEpsGeom,
                                             const Standard_Boolean theModeTransfer,
                                             const Standard_Boolean theModeApprox,
                                             const Standard_Boolean theOptimized);

  // Back to the settings of the full constructor's defaults, with a new
  // transfer process; the model is kept.
  Standard_EXPORT void Init();

  void          SetEpsilon(const Standard_Real theEps) noexcept { myEps = theEps; }
  Standard_Real GetEpsilon() const noexcept { return myEps; }
  Standard_Real GetEpsCoeff() const noexcept { return myEpsCoeff; }
  Standard_EXPORT void SetEpsGeom(const Standard_Real theEps);
  Standard_Real        GetEpsGeom() const noexcept { return myEpsGeom; }
  Standard_Real        GetMaxTol() const noexcept { return myMaxTol; }
  Standard_EXPORT void UpdateMinMaxTol();

  void             SetModeTransfer(const Standard_Boolean theMode) noexcept { myModeIsTopo = theMode; }
  Standard_Boolean GetModeTransfer() const noexcept { return myModeIsTopo; }
  void             SetModeApprox(const Standard_Boolean theMode) noexcept { myModeApprox = theMode; }
  Standard_Boolean GetModeApprox() const noexcept { return myModeApprox; }
  Standard_Real    GetUnitFactor() const noexcept { return myUnitFactor; }
  void             SetSurfaceCurve(const Standard_Integer theMode) noexcept { mySurfaceCurve = theMode; }
  Standard_Integer GetSurfaceCurve() const noexcept { return mySurfaceCurve; }
  void             SetContinuity(const Standard_Integer theContinuity) noexcept { myContinuity = theContinuity; }
  Standard_Integer GetContinuity() const noexcept { return myContinuity; }

  Standard_EXPORT void              SetModel(const Handle(IGESData_IGESModel)& theModel);
  const Handle(IGESData_IGESModel)& GetModel() const noexcept { return myModel; }

  void SetTransferProcess(const Handle(Transfer_TransientProcess)& theTP) { myTP = theTP; }
  const Handle(Transfer_TransientProcess)& GetTransferProcess() const noexcept { return myTP; }

  Standard_EXPORT void        SetSurface(const Handle(Geom_Surface)& theSurface);
  const Handle(Geom_Surface)& Surface() const noexcept { return mySurface; }
  Standard_EXPORT Standard_Real GetUVResolution();

  void SendFail(const Handle(Standard_Transient)& theEntity, const Message_Msg& theMsg)
  {
    myTP->SendFail(theEntity, theMsg);
  }
  void SendWarning(const Handle(Standard_Transient)& theEntity, const Message_Msg& theMsg)
  {
    myTP->SendWarning(theEntity, theMsg);
  }

protected:
  // Records fail "IGES_1005" when theStart is null; true in that case.
  Standard_Boolean failOnNull(const Handle(Standard_Transient)& theStart)
  {
    if (!theStart.IsNull())
      return Standard_False;
    SendFail(theStart, Message_Msg("IGES_1005"));
    return Standard_True;
  }
  // True when the entity's own transformation is to be built into the
  // geometry: transfer mode off and a transformation matrix present.
  Standard_Boolean useTransformed(const Handle(IGESData_IGESEntity)& theStart) const
  {
    return !myModeIsTopo && theStart->HasTransf();
  }

private:
  Standard_Real                     myEps;
  Standard_Real                     myEpsCoeff;
  Standard_Real                     myEpsGeom;
  Standard_Real                     myMinTol;
  Standard_Real                     myMaxTol;
  Standard_Boolean                  myModeIsTopo;
  Standard_Boolean                  myModeApprox;
  Standard_Boolean                  myContIsOpti;
  Standard_Real                     myUnitFactor;
  Standard_Integer                  mySurfaceCurve;
  Standard_Integer                  myContinuity;
  Handle(Geom_Surface)              mySurface;
  Standard_Real                     myUVResolution;
  Standard_Boolean                  myIsResolCom;
  Handle(IGESData_IGESModel)        myModel;
  Handle(Transfer_TransientProcess) myTP;
};

#endif
