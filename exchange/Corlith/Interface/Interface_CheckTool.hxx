// Gathers the checks of a model: the global check and those of every
// entity.
//
// CompleteCheckList gives, under number 0, a new check holding the messages
// of the model's global check, then those of VerifyCheck (the header) and of
// the protocol's GlobalCheck; and under each entity number a new check
// holding the messages of the entity's reading report, then those of
// CheckCase of its general module.  An entity that failed to be read is
// checked through its redefined content, and not at all when it has none
// (its partly read data are not looked at).  A Standard_Failure raised by a
// CheckCase is caught and becomes the fail "Check of entity <num> : <type>
// raised : <message>" (original "Check of entity %d : %s raised : %s").
// Only the checks that hold messages are listed.  The model's own checks are
// not changed.
//
// CheckList gives only the messages of the reading: the global check and the
// reading reports.
#ifndef Interface_CheckTool_HeaderFile
#define Interface_CheckTool_HeaderFile

#include <Interface_CheckIterator.hxx>
#include <Interface_ShareTool.hxx>

class Interface_CheckTool
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Interface_CheckTool(const Handle(Interface_InterfaceModel)& theModel,
                                      const Handle(Interface_Protocol)&       theProtocol);
  // With the model's own protocol.
  Standard_EXPORT explicit Interface_CheckTool(const Handle(Interface_InterfaceModel)& theModel);

  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myModel; }

  // CheckCase of theEnt's module into theCheck (nothing when no module
  // serves it).
  Standard_EXPORT void FillCheck(const Handle(Standard_Transient)& theEnt,
                                 const Interface_ShareTool&        theShares,
                                 Handle(Interface_Check)&          theCheck) const;

  Standard_EXPORT Interface_CheckIterator CompleteCheckList() const;
  Standard_EXPORT Interface_CheckIterator CheckList() const;

  // Raises Interface_CheckFailure when CompleteCheckList holds a fail.
  Standard_EXPORT void CheckSuccess() const;

  // The check at level 0 (fails and warnings), final texts.
  Standard_EXPORT void Print(const Handle(Interface_Check)& theCheck, const Handle(Message_Messenger)& theMessenger) const;
  // The list with the model, fails and warnings, final texts.
  Standard_EXPORT void Print(const Interface_CheckIterator& theList, const Handle(Message_Messenger)& theMessenger) const;

private:
  Handle(Interface_InterfaceModel) myModel;
  Handle(Interface_Protocol)       myProtocol;
  Interface_GeneralLib             myLib;
};

#endif
