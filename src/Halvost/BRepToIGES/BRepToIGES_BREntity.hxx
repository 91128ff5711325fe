// The base of the translators of shapes into IGES entities, and the entry
// of the faces mode: a shape becomes points, curves, surfaces, composite
// curves, curves on surfaces, trimmed surfaces and groups, never a
// boundary-represented solid entity.  Nothing is added to the model.
//
// Settings shared with the translators it makes (copies of it): the model,
// the unit (1, or the model's unit value when that is not 1), the
// convert-surface and parameter-curve flags (read from
// "write.convertsurface.mode" and "write.surfacecurve.mode" when the
// translator is made or Init is called) and the finder process, in which
// results, fails and warnings are recorded against the shapes.  A copy
// shares the model and the finder process.
//
// TransferShape dispatches by kind: vertex, edge and wire to
// BRepToIGES_BRWire, face and shell to BRepToIGES_BRShell, solid, compound
// solid and compound to BRepToIGES_BRSolid.  A null shape gives null.
// Results are bound with SetShapeResult; a second binding of a shape
// replaces the first.  Failures of the kernels are caught only around one
// face's translation (TransferOrFail): such a face is not written, and the
// others are.
//
// A face that is not written is told to the finder process's messenger
// (the default messenger when it has none), as a fail:
//   "IGES writer : face <n> of the shape not written, <cause>"
// n numbering the distinct faces of the shape last given to TransferShape
// as TopExp::MapShapes does (from 1; "a face" for a face outside it), the
// cause the fail recorded on it or, for a failure of the kernels, its type
// and text.
#ifndef BRepToIGES_BREntity_HeaderFile
#define BRepToIGES_BREntity_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <Message_Gravity.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TopoDS_Shape.hxx>
#include <Transfer_FinderProcess.hxx>

#include <memory>
#include <string>
#include <vector>

class BRepToIGES_BREntity
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT BRepToIGES_BREntity();
  BRepToIGES_BREntity(const BRepToIGES_BREntity& theOther)            = default;
  BRepToIGES_BREntity& operator=(const BRepToIGES_BREntity& theOther) = default;
  Standard_EXPORT virtual ~BRepToIGES_BREntity();

  // Unit, flags and a new finder process as at construction; the model
  // stays.
  Standard_EXPORT void Init();

  Standard_EXPORT void              SetModel(const Handle(IGESData_IGESModel)& theModel);
  const Handle(IGESData_IGESModel)& GetModel() const { return myModel; }
  Standard_Real                     GetUnit() const { return myUnit; }

  void SetTransferProcess(const Handle(Transfer_FinderProcess)& theTP) { myTP = theTP; }
  const Handle(Transfer_FinderProcess)& GetTransferProcess() const { return myTP; }

  Standard_EXPORT virtual Handle(IGESData_IGESEntity) TransferShape(const TopoDS_Shape& theStart);

  Standard_EXPORT void AddFail(const TopoDS_Shape& theShape, const Standard_CString theMessage);
  Standard_EXPORT void AddWarning(const TopoDS_Shape& theShape, const Standard_CString theMessage);
  Standard_EXPORT void AddFail(const Handle(Standard_Transient)& theObject, const Standard_CString theMessage);
  Standard_EXPORT void AddWarning(const Handle(Standard_Transient)& theObject, const Standard_CString theMessage);

  Standard_EXPORT Standard_Boolean           HasShapeResult(const TopoDS_Shape& theShape) const;
  Standard_EXPORT Handle(Standard_Transient) GetShapeResult(const TopoDS_Shape& theShape) const;
  Standard_EXPORT void SetShapeResult(const TopoDS_Shape& theShape, const Handle(Standard_Transient)& theResult);
  Standard_EXPORT Standard_Boolean           HasShapeResult(const Handle(Standard_Transient)& theObject) const;
  Standard_EXPORT Handle(Standard_Transient) GetShapeResult(const Handle(Standard_Transient)& theObject) const;
  Standard_EXPORT void SetShapeResult(const Handle(Standard_Transient)& theObject,
                                      const Handle(Standard_Transient)& theResult);

  Standard_Boolean GetConvertSurfaceMode() const { return myConvSurf; }
  Standard_Boolean GetPCurveMode() const { return myPCurveMode; }

  Standard_EXPORT virtual void Delete();

  // Runs theTransfer, the translation of theShape (one face), and gives its
  // entity.  A failure of the kernels there gives null and the fail "not
  // written, <exception type>: <message>" on theShape; running out of
  // memory is not caught.
  template <class TheTransfer>
  auto TransferOrFail(const TopoDS_Shape& theShape, const TheTransfer& theTransfer) -> decltype(theTransfer())
  {
    try
    {
      return theTransfer();
    }
    catch (const Standard_OutOfMemory&)
    {
      throw;
    }
    catch (const Standard_Failure& theFailure)
    {
      addFailure(theShape, theFailure);
    }
    return nullptr;
  }

protected:
  // Makes theShape the shape whose sub-shapes the messages number.
  Standard_EXPORT void startShape(const TopoDS_Shape& theShape);

  // theShape, a sub-shape of the shape last given to TransferShape, as the
  // messages name it: "<kind> <n> of the shape", n its number among the
  // distinct sub-shapes of its kind (TopExp::MapShapes), or "a <kind>"
  // outside that shape.
  Standard_EXPORT std::string nameInShape(const TopoDS_Shape& theShape) const;

  // Sends theText, prefixed with "IGES writer : ", to the finder process's
  // messenger at theGravity.
  Standard_EXPORT void sendMessage(const std::string& theText, const Message_Gravity theGravity) const;

  // The warning theText on theShape, in the check list and to the
  // messenger ("<name in shape> : <theText>").
  Standard_EXPORT void warnUser(const TopoDS_Shape& theShape, const std::string& theText);

  // Tells the messenger that theFace is not written, for theCause.
  Standard_EXPORT void sendNotWritten(const TopoDS_Shape& theFace, const std::string& theCause) const;

  // The entities of the parts of a shape as one entity: a group (402,
  // form 1) of them, or the single one itself when theSingleAsItself; a
  // group without members when there is none.
  Standard_EXPORT static Handle(IGESData_IGESEntity) group(const std::vector<Handle(IGESData_IGESEntity)>& theParts,
                                                           const Standard_Boolean theSingleAsItself);

private:
  // The fail of theShape for theFailure (see TransferOrFail).
  void addFailure(const TopoDS_Shape& theShape, const Standard_Failure& theFailure);

  Handle(IGESData_IGESModel)     myModel;
  Standard_Real                  myUnit = 1.0;
  Standard_Boolean               myConvSurf = Standard_False;
  Standard_Boolean               myPCurveMode = Standard_False;
  Handle(Transfer_FinderProcess) myTP;
  // The shape the messages number sub-shapes in, shared by the copies.
  struct Numbering;
  std::shared_ptr<Numbering> myNumbering;
};

#endif
