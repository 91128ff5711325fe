// Writes shapes, curves, surfaces and IGES entities into an IGES file,
// without a work session.
//
// The writer owns an IGES model and a finder process that records the
// shape translations.  Built without a model, it sets up the IGES side
// (IGESControl_Controller::Init) and starts from the "iges" template in the
// unit named by "write.iges.unit" (or the given unit name; a name that is
// no IGES unit keeps the template's), in the write mode of
// "write.iges.brep.mode" (or the given one): 0 faces, otherwise boundary
// representation.  Built on a model, it fills that model as it is.
//
// AddShape processes the shape with the framework's algo container
// ("write.precision.val", "read.maxprecision.val", "write.iges.resource.name",
// "write.iges.sequence"), translates it in the write mode and adds the
// entity with the entities it refers to.  A face that cannot be written is
// left out with a fail on it in the finder process (its check list) and a
// message to the finder process's messenger naming it and the cause, and
// the rest of the shape is written; in B-rep mode its shell is written open
// and outside any solid, with a warning (BRepToIGESBRep_Entity).  It then
// keeps the header up to
// date, in the model's unit (the system's values divided by the unit
// value):
//   resolution, by "write.precision.mode" m: 2 the value of
//     "write.precision.val"; 0 the mean, weighted by entity counts, of the
//     former resolution and of the mean of the shape's average vertex and
//     edge tolerances; -1 the least of the former resolution and the
//     shape's least vertex and edge tolerances; 1 the greatest of them.  A
//     model with no entity before the shape has no former resolution;
//   maximum coordinate: the largest absolute coordinate of the shape's
//     bounding box and of the former value, unless the box is void or open.
// AddGeom translates a curve over its parameter range or a surface over its
// bounds and widens the maximum coordinate with its box in the same way; it
// does not change the resolution.  Both answer false, and change nothing,
// when no entity was made (a null or unknown object, a point, a shape the
// translator cannot write).
//
// ComputeModel computes the status numbers of the entities and corrects
// them, once until the next AddEntity.  Write prints the model as an IGES
// file (scrambled with theFnes): false for a stream already in error, a
// model without entity, or a file that cannot be opened, written or closed.
#ifndef IGESControl_Writer_HeaderFile
#define IGESControl_Writer_HeaderFile

#include <IGESData_BasicEditor.hxx>
#include <IGESData_IGESModel.hxx>
#include <Standard_OStream.hxx>
#include <TopoDS_Shape.hxx>
#include <Transfer_FinderProcess.hxx>

class Bnd_Box;

class IGESControl_Writer
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESControl_Writer();
  Standard_EXPORT IGESControl_Writer(const Standard_CString theUnit, const Standard_Integer theModecr = 0);
  Standard_EXPORT IGESControl_Writer(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theModecr = 0);

  const Handle(IGESData_IGESModel)&     Model() const noexcept { return myModel; }
  const Handle(Transfer_FinderProcess)& TransferProcess() const noexcept { return myTP; }
  void SetTransferProcess(const Handle(Transfer_FinderProcess)& theTP) { myTP = theTP; }

  Standard_EXPORT Standard_Boolean AddShape(const TopoDS_Shape& theShape);
  Standard_EXPORT Standard_Boolean AddGeom(const Handle(Standard_Transient)& theGeom);
  Standard_EXPORT Standard_Boolean AddEntity(const Handle(IGESData_IGESEntity)& theEnt);

  Standard_EXPORT void ComputeModel();

  Standard_EXPORT Standard_Boolean Write(Standard_OStream& theStream, const Standard_Boolean theFnes = Standard_False);
  Standard_EXPORT Standard_Boolean Write(const Standard_CString theFile, const Standard_Boolean theFnes = Standard_False);

  Standard_EXPORT void PrintStatsTransfer(const Standard_Integer theWhat, const Standard_Integer theMode = 0) const;

private:
  // AddShape and AddGeom, but for running out of memory.
  Standard_Boolean addShape(const TopoDS_Shape& theShape);
  Standard_Boolean addGeom(const Handle(Standard_Transient)& theGeom);
  // Sets up a new model from the template in unit theUnit.
  void init(const Standard_CString theUnit);
  // Widens the maximum coordinate of theSection by a box, unless the box is
  // void or open; false then.
  Standard_Boolean widenMaxCoord(IGESData_GlobalSection& theSection, const Bnd_Box& theBox) const;

  Handle(Transfer_FinderProcess) myTP;
  Handle(IGESData_IGESModel)     myModel;
  IGESData_BasicEditor           myEditor;
  Standard_Integer               myWriteMode;
  Standard_Boolean               myIsComputed;
};

#endif
