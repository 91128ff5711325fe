// The sharing relations between the entities of a model, computed once from
// the shared lists of the general modules (FillShared), and a status per
// entity for the tools that mark entities.
//
// Shareds(e) gives the entities of the model that e refers to directly, in
// the order of its shared list, each once; Sharings(e) gives the entities of
// the model that refer to e, in increasing number.  References to entities
// outside the model, and an entity's references to itself, are not part of
// the graph.  An entity whose model keeps a redefined content is taken
// through that content; an entity that failed to be read and has no content
// shares nothing.  Shareds and Sharings of an entity outside the model are
// empty.
//
// Statuses: each entity has an integer status (0 at first) and a presence
// mark.  GetFromEntity(e, shared, status) marks e present with that status,
// and with shared true also every entity that e shares, directly or not.
// ResetStatus sets every status to 0 and clears the marks.  The statuses are
// always kept; the last argument of the constructors is accepted for the
// callers that pass it.
#ifndef Interface_Graph_HeaderFile
#define Interface_Graph_HeaderFile

#include <Interface_EntityIterator.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_InterfaceModel.hxx>

#include <vector>

class Interface_Graph
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Interface_Graph(const Handle(Interface_InterfaceModel)& theModel,
                                  const Interface_GeneralLib&             theLib,
                                  const Standard_Boolean                  theKeepStatus = Standard_True);
  Standard_EXPORT Interface_Graph(const Handle(Interface_InterfaceModel)& theModel,
                                  const Handle(Interface_Protocol)&       theProtocol,
                                  const Standard_Boolean                  theKeepStatus = Standard_True);
  // With the model's own protocol.
  Standard_EXPORT explicit Interface_Graph(const Handle(Interface_InterfaceModel)& theModel,
                                           const Standard_Boolean theKeepStatus = Standard_True);

  const Handle(Interface_InterfaceModel)& Model() const noexcept { return myModel; }

  Standard_Integer Size() const noexcept { return static_cast<Standard_Integer>(myStatus.size()) - 1; }
  // Entity theNum of the model (Standard_OutOfRange outside 1..Size).
  Standard_EXPORT const Handle(Standard_Transient)& Entity(const Standard_Integer theNum) const;
  // Its number, 0 when the model does not hold it.
  Standard_EXPORT Standard_Integer EntityNumber(const Handle(Standard_Transient)& theEnt) const;

  Standard_EXPORT Interface_EntityIterator Shareds(const Handle(Standard_Transient)& theEnt) const;
  Standard_EXPORT Interface_EntityIterator Sharings(const Handle(Standard_Transient)& theEnt) const;
  // The sharings of kind theType.
  Standard_EXPORT Interface_EntityIterator TypedSharings(const Handle(Standard_Transient)& theEnt,
                                                         const Handle(Standard_Type)&      theType) const;
  // The entities that no entity of the model shares, in order.
  Standard_EXPORT Interface_EntityIterator RootEntities() const;

  // Statuses (Standard_OutOfRange outside 1..Size for the numbered forms).
  Standard_EXPORT Standard_Boolean IsPresent(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Integer Status(const Standard_Integer theNum) const;
  Standard_EXPORT void             SetStatus(const Standard_Integer theNum, const Standard_Integer theStatus);
  // Every entity of status theStatus gets status 0 and loses its mark.
  Standard_EXPORT void RemoveStatus(const Standard_Integer theStatus);
  Standard_EXPORT void ChangeStatus(const Standard_Integer theOld, const Standard_Integer theNew);
  Standard_EXPORT void ResetStatus();
  Standard_EXPORT void GetFromEntity(const Handle(Standard_Transient)& theEnt,
                                     const Standard_Boolean            theShared,
                                     const Standard_Integer            theStatus = 0);
  // GetFromEntity without the shared entities, for each entity of theIter.
  Standard_EXPORT void GetFromIter(const Interface_EntityIterator& theIter, const Standard_Integer theStatus);

private:
  void evaluate(const Interface_GeneralLib& theLib);
  void checkNum(const Standard_Integer theNum) const;

  Handle(Interface_InterfaceModel)           myModel;
  std::vector<std::vector<Standard_Integer>> myShareds;  // by entity number, from 1
  std::vector<std::vector<Standard_Integer>> mySharings; // by entity number, from 1
  std::vector<Standard_Integer>              myStatus;
  std::vector<char>                          myPresent;
};

#endif
