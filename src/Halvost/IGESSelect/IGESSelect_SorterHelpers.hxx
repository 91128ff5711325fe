// The steps that the dispatches and the selections by drawing and by view
// repeat around a view sorter.
#ifndef IGESSelect_SorterHelpers_HeaderFile
#define IGESSelect_SorterHelpers_HeaderFile

#include <IFSelect_Dispatch.hxx>
#include <IGESData_ViewKindEntity.hxx>
#include <IGESSelect_ViewSorter.hxx>

#include <unordered_set>

class IGESSelect_SorterHelpers
{
public:
  // The heads of the final sets of theList sorted by drawing, or by single
  // view with drawing frames, each once in the order of the sets.
  static Interface_EntityIterator Heads(const Interface_Graph&         theGraph,
                                        const Interface_EntityIterator& theList,
                                        const Standard_Boolean          theByDrawing)
  {
    const Handle(IGESSelect_ViewSorter) aSorter = new IGESSelect_ViewSorter();
    aSorter->SetModel(Handle(IGESData_IGESModel)::DownCast(theGraph.Model()));
    aSorter->Clear();
    aSorter->AddList(theList.Content());
    if (theByDrawing)
      aSorter->SortDrawings(theGraph);
    else
      aSorter->SortSingleViews(Standard_True);
    Interface_EntityIterator aHeads;
    for (Standard_Integer i = 1; i <= aSorter->NbSets(Standard_True); ++i)
      aHeads.AddItem(aSorter->SetItem(i, Standard_True));
    return aHeads;
  }

  // Gives theSorter the entities of the final selection of theDispatch on
  // theGraph and sorts them (by drawing, or by single view with drawing
  // frames).  False, with the sorter left empty, without final selection or
  // on a model of another norm.
  // Appends to theResult, in the order of the graph, the IGES entities whose
  // view is an entity of the graph among theViews.
  static void AddDrawnIn(const Interface_Graph&                               theGraph,
                         const std::unordered_set<const Standard_Transient*>& theViews,
                         Interface_EntityIterator&                            theResult)
  {
    const Standard_Integer aNb = theGraph.Size();
    for (Standard_Integer i = 1; i <= aNb; ++i)
    {
      const Handle(IGESData_IGESEntity) anEnt = Handle(IGESData_IGESEntity)::DownCast(theGraph.Entity(i));
      if (anEnt.IsNull())
        continue;
      const Handle(IGESData_ViewKindEntity) aView = anEnt->View();
      const Standard_Integer                aNum  = theGraph.EntityNumber(aView);
      if (aNum >= 1 && aNum <= aNb && theViews.count(aView.get()) > 0)
        theResult.AddItem(anEnt);
    }
  }

  static Standard_Boolean Load(const IFSelect_Dispatch&             theDispatch,
                               const Interface_Graph&               theGraph,
                               const Handle(IGESSelect_ViewSorter)& theSorter,
                               const Standard_Boolean               theByDrawing)
  {
    const Handle(IGESData_IGESModel) aModel = Handle(IGESData_IGESModel)::DownCast(theGraph.Model());
    theSorter->SetModel(aModel);
    theSorter->Clear();
    if (theDispatch.FinalSelection().IsNull() || aModel.IsNull())
      return Standard_False;
    theSorter->AddList(theDispatch.FinalSelection()->UniqueResult(theGraph).Content());
    if (theByDrawing)
      theSorter->SortDrawings(theGraph);
    else
      theSorter->SortSingleViews(Standard_True);
    return Standard_True;
  }

  static void Packets(const IFSelect_Dispatch&             theDispatch,
                      const Interface_Graph&               theGraph,
                      IFGraph_SubPartsIterator&            theParts,
                      const Handle(IGESSelect_ViewSorter)& theSorter,
                      const Standard_Boolean               theByDrawing)
  {
    if (!Load(theDispatch, theGraph, theSorter, theByDrawing))
      return;
    const Handle(IFSelect_PacketList) aPackets = theSorter->Sets(Standard_True);
    theParts.SetLoad();
    for (Standard_Integer i = 1; i <= aPackets->NbPackets(); ++i)
    {
      theParts.AddPart();
      theParts.GetFromIter(aPackets->Entities(i));
    }
  }

  // The dispatched entities that are in no packet, in the order of the
  // model; on a model of another norm, the whole final selection.
  static Interface_EntityIterator Remainder(const IFSelect_Dispatch&             theDispatch,
                                            const Interface_Graph&               theGraph,
                                            const Handle(IGESSelect_ViewSorter)& theSorter,
                                            const Standard_Boolean               theByDrawing)
  {
    if (theSorter->NbEntities() == 0 && !Load(theDispatch, theGraph, theSorter, theByDrawing))
      return Handle(IGESData_IGESModel)::DownCast(theGraph.Model()).IsNull() ? theDispatch.GetEntities(theGraph)
                                                                              : Interface_EntityIterator();
    const Interface_EntityIterator aNone = theSorter->Sets(Standard_True)->Duplicated(0, Standard_False);
    Interface_EntityIterator       aRemainder;
    for (const Handle(Standard_Transient)& anEnt : aNone.Items())
      if (theSorter->Contains(anEnt))
        aRemainder.AddItem(anEnt);
    return aRemainder;
  }
};

#endif
