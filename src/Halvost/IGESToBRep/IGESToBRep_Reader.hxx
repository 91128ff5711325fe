// The stand-alone front of the IGES read side: loads a file into a model,
// checks it, and translates its root entities, or one entity, into shapes
// kept in a list.  Progress is reported as keyed messages (info gravity)
// on the transfer process's messenger; translation problems go to the
// checks of the process, never out of the reader, except running out of
// memory (std::bad_alloc, Standard_OutOfMemory): that leaves the reader as
// it was raised, the shape results the entity's translation had bound
// emptied, so that no partial shape passes for a translation.
//
// LoadFile reads the file into a new model, which becomes the reader's
// model also when the reading failed, and gives the status of the reading
// (0 for success).  SetModel starts afresh: not done, no shape, the
// process cleared (or made).
//
// TransferRoots(onlyvisible) translates, through the actor, every entity
// that no other entity refers to and that the actor recognises; with
// onlyvisible, blanked roots are skipped and "read.iges.onlyvisible" is
// set so that blanked members of groups disappear too.  The list is
// emptied first; IsDone tells whether a root was attempted.
//
// Transfer(num) translates entity num with a translation tool of its own
// and binds the result to the entity as a root of the process; the shape
// is appended to the list.  IsDone tells whether it gave a shape; an
// entity that gives none gets the actor's fail saying why
// (IGESToBRep_Actor::FailNoShape).  False only without a model or for a
// number outside the model.
//
// Shape(num) is a null shape outside 1..NbShapes; OneShape gives a null
// shape, the only shape, or a compound of all of them in order.
//
// The entity protocols are set up by the first reader, once per process.
#ifndef IGESToBRep_Reader_HeaderFile
#define IGESToBRep_Reader_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <IGESToBRep_Actor.hxx>
#include <TopTools_SequenceOfShape.hxx>
#include <Transfer_TransientProcess.hxx>

class IGESToBRep_Reader
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT IGESToBRep_Reader();

  Standard_EXPORT Standard_Integer LoadFile(const Standard_CString theFileName);
  Standard_EXPORT void             SetModel(const Handle(IGESData_IGESModel)& theModel);
  const Handle(IGESData_IGESModel)& Model() const noexcept { return myModel; }

  void SetTransientProcess(const Handle(Transfer_TransientProcess)& theTP) { myTP = theTP; }
  const Handle(Transfer_TransientProcess)& TransientProcess() const noexcept { return myTP; }
  const Handle(IGESToBRep_Actor)&          Actor() const noexcept { return myActor; }

  Standard_EXPORT void             Clear();
  Standard_EXPORT Standard_Boolean Check(const Standard_Boolean theWithPrint) const;

  Standard_EXPORT void             TransferRoots(const Standard_Boolean theOnlyVisible = Standard_True);
  Standard_EXPORT Standard_Boolean Transfer(const Standard_Integer theNum);

  Standard_Boolean IsDone() const noexcept { return myDone; }
  Standard_Real    UsedTolerance() const { return myActor->UsedTolerance(); }
  Standard_Integer NbShapes() const noexcept { return myShapes.Length(); }
  Standard_EXPORT TopoDS_Shape Shape(const Standard_Integer theNum = 1) const;
  Standard_EXPORT TopoDS_Shape OneShape() const;

private:
  // Sends a report to the process's messenger.
  void send(const Message_Msg& theMsg) const;

  Handle(IGESData_IGESModel)        myModel;
  Standard_Boolean                  myDone;
  TopTools_SequenceOfShape          myShapes;
  Handle(IGESToBRep_Actor)          myActor;
  Handle(Transfer_TransientProcess) myTP;
};

#endif
