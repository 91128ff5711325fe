// The read actor of the exchange framework: it recognises the IGES
// entities that translate into shapes (curves, surfaces and solids, the
// groups of forms 1, 7, 14 and 15, subfigure definitions and singular
// subfigure instances) and turns one into a binder of its shape.
//
// Each Transfer sets up a fresh translation tool from the static
// parameters: the precision is the global section's resolution
// ("read.precision.mode" 0) or "read.precision.val" (any other mode), and
// becomes the tool's geometric precision and, times the unit factor, the
// used tolerance, unless it is 1e-8 or less; the approximation and
// surface-curve modes come from "read.iges.bspline.approxd1.mode" and
// "read.surfacecurve.mode", the continuity from SetContinuity.  The shape
// then goes through the framework's shape processing ("read.iges.resource.name",
// "read.iges.sequence"), which may replace it, and has its edge regularity
// encoded and its tolerances limited.  A failure of the translation gives
// a null binder, with the messages the tools recorded; running out of
// memory is no such failure: it leaves Transfer for the transfer process
// to record, and the shape results its translation bound until then are
// emptied first (ForgetShapeResults), so that none stands for the start.  With
// "read.iges.faulty.entities" 0 an entity the file reading found in error
// gives a null binder.
//
// FailNoShape leaves on theEnt, an entity whose translation gave no shape,
// a fail in theTP that says why, unless its translation left one already:
// the first fail of its reading ("IGES_1016") when the file reading found it
// in error, else its type and form ("IGES_1017").  Transfer does so for
// every start that gives a null binder.
//
// Heal runs the shape processing on a translated shape in the frames its
// parts are defined in: a compound or part that a location places, or that
// the shape holds more than once (an instance of a subfigure definition,
// whose faces and edges the other instances share), is healed once,
// unlocated, with the parts it holds; the rest of the shape is healed
// together, without the location the whole may carry; and what the roots
// translated before gave (a definition placed again by a later instance)
// is not healed again.  Healing a shared part once in each of its
// placements would mend the same edges over and over from different
// frames, each new curve or edge right in one frame only.  A whole placed
// with a scale is healed as it lies, where its tolerances are measured.
// Each processing's warnings go to theTP as MergeTransferInfo records them
// for theStart.
//
// EncodeRegularity encodes the regularity of the shape's edges with the
// angle "read.encoderegularity.angle" when it is above 0 (false when the
// encoding raised).  LimitTolerance, when "read.maxprecision.mode" is 1,
// brings every tolerance of the shape within the larger of theTolerance
// and "read.maxprecision.val".
#ifndef IGESToBRep_Actor_HeaderFile
#define IGESToBRep_Actor_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <Interface_InterfaceModel.hxx>
#include <TopoDS_Shape.hxx>
#include <Transfer_ActorOfTransientProcess.hxx>

DEFINE_STANDARD_HANDLE(IGESToBRep_Actor, Transfer_ActorOfTransientProcess)

class IGESToBRep_Actor : public Transfer_ActorOfTransientProcess
{
public:
  Standard_EXPORT IGESToBRep_Actor();

  // Stores the model; the used tolerance becomes the resolution of its
  // global section (an IGES model).
  Standard_EXPORT void SetModel(const Handle(Interface_InterfaceModel)& theModel);

  void             SetContinuity(const Standard_Integer theContinuity = 0) noexcept { myContinuity = theContinuity; }
  Standard_Integer GetContinuity() const noexcept { return myContinuity; }

  Standard_EXPORT Standard_Boolean Recognize(const Handle(Standard_Transient)& theStart) override;

  using Transfer_ActorOfTransientProcess::Transfer;
  Standard_EXPORT Handle(Transfer_Binder) Transfer(const Handle(Standard_Transient)&         theStart,
                                                   const Handle(Transfer_TransientProcess)& theTP) override;

  Standard_Real UsedTolerance() const noexcept { return myEps; }

  Standard_EXPORT static void FailNoShape(const Handle(Transfer_TransientProcess)& theTP,
                                          const Handle(IGESData_IGESModel)&         theModel,
                                          const Handle(IGESData_IGESEntity)&        theEnt);
  Standard_EXPORT static TopoDS_Shape Heal(const TopoDS_Shape& theShape, const Standard_Real thePrecision,
                                           const Standard_Real                      theMaxTolerance,
                                           const Handle(Transfer_TransientProcess)& theTP,
                                           const Standard_Integer                   theStartItem,
                                           const Handle(Standard_Transient)&        theStart = nullptr);
  Standard_EXPORT static Standard_Boolean EncodeRegularity(const TopoDS_Shape& theShape);
  Standard_EXPORT static void LimitTolerance(const TopoDS_Shape& theShape, const Standard_Real theTolerance);
  // Empties the shape results bound in theTP after its first theStartItem
  // items, and the one bound to theStart when given (a start mapped ahead
  // of its translation, to keep room for its fail): what a translation
  // that ran out of memory left bound there (the start's own face before
  // its healing, among others) is no result.
  Standard_EXPORT static void ForgetShapeResults(const Handle(Transfer_TransientProcess)& theTP,
                                                 const Standard_Integer                   theStartItem,
                                                 const Handle(Standard_Transient)& theStart = nullptr) noexcept;

  DEFINE_STANDARD_RTTI(IGESToBRep_Actor)

private:
  // The translation of a recognised entity, the checks of Transfer done.
  Handle(Transfer_Binder) translate(const Handle(IGESData_IGESEntity)& theEnt, const Handle(IGESData_IGESModel)& theModel,
                                    const Handle(Transfer_TransientProcess)& theTP);

  Handle(Interface_InterfaceModel) myModel;
  Standard_Integer                 myContinuity;
  Standard_Real                    myEps;
};

#endif
