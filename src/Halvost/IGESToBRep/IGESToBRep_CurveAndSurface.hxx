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
//
// Shape results are bound per entity in the transfer process, as one
// shape (SetShapeResult: a new binder each time, replacing any former
// one; HasShapeResult, GetShapeResult) or as a list of shapes
// (AddShapeResult appends; NbShapeResult, GetShapeResult by rank from 1,
// null outside).  Each kind sees only its own binders.
//
// TransferCurveAndSurface translates a curve, surface or solid entity by
// its tool (null entity: fail "IGES_1005"; no tool: fail "IGES_1015").
// TransferGeometry translates any translatable entity: those, groups
// (402 forms 1, 7, 14, 15) and subfigure definitions (308) into compounds
// of their members, singular subfigure instances (408) into their
// definition placed by the instance's translation (in model units) and
// scale.  Members and definitions are translated once and bound; a member
// that fails is left out with a message, the rest goes on.  A member that
// another member builds on as a part of its shape (a face its surface, a
// trimmed surface its surface and boundaries, a composite curve its
// curves) comes only within that member where the file marks it physically
// dependent (subordinate switch 1 or 3); one held whole (a solid's shell,
// a shell's face, a member of a group or definition) comes only within its
// holder whatever its switch.  One that another member only makes
// something of (an offset's base, a surface of revolution's curves, an
// instance's definition) is translated on its own too.  Loops, edge lists
// and vertex lists never come on their own.  Running out of
// memory (Standard_OutOfMemory, std::bad_alloc) fails no entity here: it
// leaves the translation, so that no result lacks what did not fit.  With
// "read.iges.onlyvisible" on, blanked entities give null shapes silently
// (a subfigure definition itself is not tested).  Groups, definitions and
// instances are then moved by their own converted transformation (an
// instance's adds its translation and multiplies its scale); converting
// one sets the general precision to 1e-4.  The entity's own result is not
// bound here.
//
// References are followed on one walk (IGESToBRep_ReferenceWalk) shared by
// a tool and its copies: the dispatching transfers (groups, subfigures and
// instances here, curves, surfaces and B-rep entities in the derived tools)
// keep their entity on it while they run.  An entity met again on the walk
// (references closing into a cycle) gives fail "IGES_1006" on it, naming
// the entities of the cycle, and a null shape in that place; a walk
// THE_MAX_DEPTH deep gives fail "IGES_1007" on the entity that would go
// deeper.  Each is recorded once per entity and walk.  An entity whose
// chain of transformation matrices or of single parents closes into a
// cycle gets fail "IGES_1008" or "IGES_1009" (its location stops there)
// and is translated all the same.  Nothing of this raises: the rest of the
// file is translated.
#ifndef IGESToBRep_CurveAndSurface_HeaderFile
#define IGESToBRep_CurveAndSurface_HeaderFile

#include <Geom_Surface.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESToBRep_ReferenceWalk.hxx>
#include <Message_Msg.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>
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

  Standard_EXPORT void         SetShapeResult(const Handle(IGESData_IGESEntity)& theStart, const TopoDS_Shape& theResult);
  Standard_EXPORT Standard_Boolean HasShapeResult(const Handle(IGESData_IGESEntity)& theStart) const;
  Standard_EXPORT TopoDS_Shape     GetShapeResult(const Handle(IGESData_IGESEntity)& theStart) const;
  Standard_EXPORT void             AddShapeResult(const Handle(IGESData_IGESEntity)& theStart, const TopoDS_Shape& theResult);
  Standard_EXPORT Standard_Integer NbShapeResult(const Handle(IGESData_IGESEntity)& theStart) const;
  Standard_EXPORT TopoDS_Shape     GetShapeResult(const Handle(IGESData_IGESEntity)& theStart,
                                                  const Standard_Integer             theNum) const;

  Standard_EXPORT TopoDS_Shape TransferCurveAndSurface(const Handle(IGESData_IGESEntity)& theStart);
  Standard_EXPORT TopoDS_Shape TransferGeometry(const Handle(IGESData_IGESEntity)& theStart);

protected:
  // Keeps an entity on the walk over references while it lives (see
  // above).  IsEntered false: the entity is already on the walk or the walk
  // is too deep, a fail is recorded on it and nothing is to be made of it.
  class WalkSentry
  {
  public:
    Standard_EXPORT WalkSentry(IGESToBRep_CurveAndSurface& theTool, const Handle(IGESData_IGESEntity)& theEnt);
    ~WalkSentry()
    {
      if (myIsEntered)
        myWalk->Leave();
    }
    WalkSentry(const WalkSentry&)            = delete;
    WalkSentry& operator=(const WalkSentry&) = delete;
    Standard_Boolean IsEntered() const noexcept { return myIsEntered; }

  private:
    IGESToBRep_ReferenceWalk* myWalk;
    Standard_Boolean          myIsEntered;
  };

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
  // TransferGeometry of a member, a fail "IGES_1015" on it when it raises.
  TopoDS_Shape guardedGeometry(const Handle(IGESData_IGESEntity)& theMember);
  // The members of a group or subfigure definition into theResult; true
  // when a member gave no shape (groups; definitions warn per member).
  template <class Entity, class Member>
  Standard_Boolean transferMembers(const Standard_Handle<Entity>& theStart, const Standard_CString theSentryName,
                                   const Member& theMember, const Standard_Boolean isGroup,
                                   const Standard_Boolean isVisibleOnly, TopoDS_Compound& theResult);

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
  Handle(IGESToBRep_ReferenceWalk)  myWalk;
};

#endif
