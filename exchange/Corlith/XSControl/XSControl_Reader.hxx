// Reads a file of a norm and transfers its roots into shapes.
//
// SetNorm(name) selects the recorded controller of that name in the
// reader's work session (a new session is made when there is none).
// ReadFile reads through the session's work library.
//
// Roots: NbRootsForTransfer computes the list once after each read (the
// derived reader of a norm may redefine the rule): by default, the
// entities of the model that no other entity shares and that the read
// actor recognises, in model order.  TransferRoots transfers them in the
// session's read process (MapReader) and keeps the shape of each result;
// TransferOneRoot(n) transfers root n, TransferEntity an entity of the
// model.  Shape(n) gives the kept shapes from 1 (Standard_OutOfRange
// outside); OneShape gives a null shape without shapes, the shape itself
// for one, else a compound of them all.
//
// Running out of memory is a status, never an exception: ReadFile gives
// IFSelect_RetFail with "Error when reading file : <name> : Out of memory:
// N bytes asked" on the default messenger (the session's library reports
// what it catches itself: IFSelect_RetError), and the session keeps the
// model it had; a transfer gives false, the entity being transferred
// getting the fail "Out of memory: N bytes asked" in the read process, and
// TransferRoots goes on with the next root.  TransferRoots maps every root
// in the process, with room for that fail, before it transfers the first:
// a root left without memory even for its fail's text gets "Out of memory"
// in that room.  Roots that could not be computed count 0 (with "Roots not
// computed : Out of memory..." on the messenger) and are computed again at
// the next call.
#ifndef XSControl_Reader_HeaderFile
#define XSControl_Reader_HeaderFile

#include <TColStd_HSequenceOfTransient.hxx>
#include <XSControl_WorkSession.hxx>

#include <vector>

class XSControl_Reader
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT XSControl_Reader();
  Standard_EXPORT explicit XSControl_Reader(const Standard_CString theNorm);
  Standard_EXPORT XSControl_Reader(const Handle(XSControl_WorkSession)& theWS,
                                   const Standard_Boolean               theScratch = Standard_True);
  Standard_EXPORT virtual ~XSControl_Reader();

  Standard_EXPORT Standard_Boolean SetNorm(const Standard_CString theNorm);
  // With theScratch, the session's model is dropped; the roots and shapes
  // of the reader are cleared in any case.
  Standard_EXPORT void SetWS(const Handle(XSControl_WorkSession)& theWS,
                             const Standard_Boolean               theScratch = Standard_True);
  const Handle(XSControl_WorkSession)& WS() const noexcept { return myWS; }

  Standard_EXPORT IFSelect_ReturnStatus            ReadFile(const Standard_CString theFileName);
  Standard_EXPORT Handle(Interface_InterfaceModel) Model() const;

  Standard_EXPORT virtual Standard_Integer NbRootsForTransfer();
  // Null outside 1..NbRootsForTransfer.
  Standard_EXPORT Handle(Standard_Transient) RootForTransfer(const Standard_Integer theNum = 1);

  Standard_EXPORT Standard_Boolean TransferOneRoot(const Standard_Integer theNum = 1);
  Standard_EXPORT Standard_Boolean TransferEntity(const Handle(Standard_Transient)& theEnt);
  // The number of roots that gave a shape.
  Standard_EXPORT Standard_Integer TransferRoots();

  Standard_Integer NbShapes() const noexcept { return static_cast<Standard_Integer>(myShapes.size()); }
  Standard_EXPORT TopoDS_Shape Shape(const Standard_Integer theNum = 1) const;
  Standard_EXPORT TopoDS_Shape OneShape() const;
  void                         ClearShapes() { myShapes.clear(); }

protected:
  // The end of a computation of the roots that ran out of memory: the list
  // is emptied, to be computed again at the next call, the default
  // messenger is told, and the result is 0.
  Standard_EXPORT Standard_Integer rootsOutOfMemory() noexcept;

  // The list of roots, and whether it was computed since the last read.
  Handle(TColStd_HSequenceOfTransient) myRoots;
  Standard_Boolean                     myRootsComputed = Standard_False;

private:
  Handle(XSControl_WorkSession) myWS;
  std::vector<TopoDS_Shape>     myShapes;
};

#endif
