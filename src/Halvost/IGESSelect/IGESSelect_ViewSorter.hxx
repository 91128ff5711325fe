// Groups IGES entities by the view or drawing they belong to.
//
// Each entity added (once; a list or a model adds each of its entities) is
// given its item: itself for a drawing (type 404) or a view-kind entity,
// else the view of its directory entry (none when it has no view).  A sort
// then gives each entity a final set:
// - SortSingleViews: the item when it is a single view, or a drawing when
//   drawing frames are admitted (a drawing frame set holds the drawing
//   alone); a list of views gives none;
// - SortDrawings: the drawing of the item: the item itself when it is a
//   drawing, else the last drawing (type 404) among the entities of the
//   graph that reference it.
// Items and final sets are numbered in the order they were first met.
// Sets(final) gives one packet per final set (or per item), the entities of
// each in their order of addition; entities in no set are in no packet.
//
// Clear empties the sorter (sized for the model's entities, at least 100);
// the model stays.  Entities added after a sort are in no final set until
// the next sort.
#ifndef IGESSelect_ViewSorter_HeaderFile
#define IGESSelect_ViewSorter_HeaderFile

#include <IFSelect_PacketList.hxx>
#include <IGESData_IGESModel.hxx>
#include <Interface_Graph.hxx>
#include <TColStd_IndexedMapOfTransient.hxx>
#include <TColStd_SequenceOfInteger.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_ViewSorter, MMgt_TShared)

class IGESSelect_ViewSorter : public MMgt_TShared
{
public:
  Standard_EXPORT IGESSelect_ViewSorter();

  void                              SetModel(const Handle(IGESData_IGESModel)& theModel) { myModel = theModel; }
  const Handle(IGESData_IGESModel)& Model() const noexcept { return myModel; }
  Standard_EXPORT void              Clear();

  // An IGES entity (AddEntity), a sequence of objects (AddList) or a model
  // (AddModel); false for anything else.
  Standard_EXPORT Standard_Boolean Add(const Handle(Standard_Transient)& theEnt);
  // False for a null entity or one already added.
  Standard_EXPORT Standard_Boolean AddEntity(const Handle(IGESData_IGESEntity)& theEnt);
  Standard_EXPORT void             AddList(const Handle(TColStd_HSequenceOfTransient)& theList);
  // The entities of an IGES model, in order; nothing for another model.
  Standard_EXPORT void             AddModel(const Handle(Interface_InterfaceModel)& theModel);
  Standard_EXPORT Standard_Integer NbEntities() const;
  // Whether theEnt was added.
  Standard_Boolean Contains(const Handle(Standard_Transient)& theEnt) const { return myMap.Contains(theEnt); }

  Standard_EXPORT void SortSingleViews(const Standard_Boolean theAlsoFrames);
  Standard_EXPORT void SortDrawings(const Interface_Graph& theGraph);

  // The number of final sets (theFinal) or of items.
  Standard_EXPORT Standard_Integer NbSets(const Standard_Boolean theFinal) const;
  // The heading entity of a final set or an item, 1..NbSets (the map's
  // range error otherwise).
  Standard_EXPORT Handle(IGESData_IGESEntity) SetItem(const Standard_Integer theNum,
                                                      const Standard_Boolean theFinal) const;
  Standard_EXPORT Handle(IFSelect_PacketList) Sets(const Standard_Boolean theFinal) const;

  DEFINE_STANDARD_RTTI(IGESSelect_ViewSorter)

private:
  // Gives each entity the final set headed by theHeadOf(its item), none
  // when that is null.
  template <class HeadOf>
  void sortBy(const HeadOf& theHeadOf);

  Handle(IGESData_IGESModel)    myModel;
  TColStd_IndexedMapOfTransient myMap;
  TColStd_IndexedMapOfTransient myItems;
  TColStd_IndexedMapOfTransient myFinals;
  TColStd_SequenceOfInteger     myInds;
  TColStd_SequenceOfInteger     myRemain;
};

#endif
