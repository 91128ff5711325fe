// The view sorter, the dispatches per drawing and per view, and the
// selections of drawings and views.
#include "IGESSelect_TestKit.hxx"

#include <IFGraph_SubPartsIterator.hxx>
#include <IGESSelect_DispPerDrawing.hxx>
#include <IGESSelect_DispPerSingleView.hxx>
#include <IGESSelect_SelectDrawingFrom.hxx>
#include <IGESSelect_SelectFromDrawing.hxx>
#include <IGESSelect_SelectFromSingleView.hxx>
#include <IGESSelect_SelectSingleViewFrom.hxx>
#include <IGESSelect_ViewSorter.hxx>

using namespace IGESSelectTest;

namespace
{
using List = std::vector<Handle(Standard_Transient)>;

// The packets of a packet list.
std::vector<List> packetsOf(const Handle(IFSelect_PacketList)& thePackets)
{
  std::vector<List> aRes;
  for (int i = 1; i <= thePackets->NbPackets(); ++i)
    aRes.push_back(thePackets->Entities(i).Items());
  return aRes;
}

std::vector<List> partsOf(const IFGraph_SubPartsIterator& theParts)
{
  std::vector<List> aRes;
  for (int i = 1; i <= theParts.NbParts(); ++i)
    aRes.push_back(theParts.Entities(i).Items());
  return aRes;
}

Handle(IGESSelect_ViewSorter) sorterOf(const ViewModel& theViews)
{
  Handle(IGESSelect_ViewSorter) aSorter = new IGESSelect_ViewSorter();
  aSorter->SetModel(theViews.myModel);
  aSorter->Clear();
  aSorter->AddModel(theViews.myModel);
  return aSorter;
}

// The result of theSel with theInput as its input.
List resultOf(const Handle(IFSelect_SelectDeduct)& theSel, const List& theInput, const Interface_Graph& theGraph)
{
  theSel->SetInput(new GivenList(theInput));
  return theSel->RootResult(theGraph).Items();
}
} // namespace

TEST(IGESSelect_ViewSorter, EntitiesGoToTheirItemsOnce)
{
  const ViewModel                     aV;
  const Handle(IGESSelect_ViewSorter) aSorter = sorterOf(aV);
  EXPECT_EQ(12, aSorter->NbEntities());
  EXPECT_FALSE(aSorter->AddEntity(aV.l1));
  EXPECT_FALSE(aSorter->Add(aV.l1));
  EXPECT_FALSE(aSorter->AddEntity(nullptr));
  EXPECT_FALSE(aSorter->Add(new TCollection_HAsciiString("plain")));
  const Handle(Interface_InterfaceModel) aForeign = new ForeignModel();
  aForeign->AddEntity(Line(gp_XYZ(), gp_XYZ(1, 0, 0)));
  EXPECT_TRUE(aSorter->Add(aForeign));
  EXPECT_EQ(12, aSorter->NbEntities());

  // Items: the views, the list of views and the drawings are their own;
  // l4 has none.
  EXPECT_EQ(0, aSorter->NbSets(Standard_True));
  ASSERT_EQ(6, aSorter->NbSets(Standard_False));
  const List anItems{aV.v1, aV.v2, aV.v3, aV.vv, aV.d1, aV.d2};
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(anItems[i - 1], aSorter->SetItem(i, Standard_False)) << i;
  const std::vector<List> anExpected{{aV.v1, aV.l1, aV.l5}, {aV.v2, aV.l2}, {aV.v3, aV.l6},
                                     {aV.vv, aV.l3},        {aV.d1},        {aV.d2}};
  EXPECT_EQ(anExpected, packetsOf(aSorter->Sets(Standard_False)));
}

TEST(IGESSelect_ViewSorter, SortsBySingleViewWithOrWithoutFrames)
{
  const ViewModel                     aV;
  const Handle(IGESSelect_ViewSorter) aSorter = sorterOf(aV);
  aSorter->SortSingleViews(Standard_False);
  const std::vector<List> aViews{{aV.v1, aV.l1, aV.l5}, {aV.v2, aV.l2}, {aV.v3, aV.l6}};
  EXPECT_EQ(aViews, packetsOf(aSorter->Sets(Standard_True)));

  aSorter->SortSingleViews(Standard_True);
  std::vector<List> aFrames = aViews;
  aFrames.push_back({aV.d1});
  aFrames.push_back({aV.d2});
  EXPECT_EQ(aFrames, packetsOf(aSorter->Sets(Standard_True)));
  ASSERT_EQ(5, aSorter->NbSets(Standard_True));
  EXPECT_EQ(Handle(IGESData_IGESEntity)(aV.d1), aSorter->SetItem(4, Standard_True));

  // An entity added after the sort is in no final set until the next sort.
  const Handle(IGESGeom_Line) aLate = LineIn(aV.v1);
  aV.myModel->AddEntity(aLate);
  EXPECT_TRUE(aSorter->AddEntity(aLate));
  EXPECT_EQ(aFrames, packetsOf(aSorter->Sets(Standard_True)));
  aSorter->SortSingleViews(Standard_True);
  EXPECT_EQ((List{aV.v1, aV.l1, aV.l5, aLate}), packetsOf(aSorter->Sets(Standard_True))[0]);
}

TEST(IGESSelect_ViewSorter, SortsByTheLastDrawingOfEachView)
{
  const ViewModel                     aV;
  const Handle(IGESSelect_ViewSorter) aSorter = sorterOf(aV);
  aSorter->SortDrawings(GraphOf(aV.myModel));
  ASSERT_EQ(2, aSorter->NbSets(Standard_True));
  EXPECT_EQ(Handle(IGESData_IGESEntity)(aV.d1), aSorter->SetItem(1, Standard_True));
  EXPECT_EQ(Handle(IGESData_IGESEntity)(aV.d2), aSorter->SetItem(2, Standard_True));
  // v2 belongs to d1 and d2: it goes to d2, met last among its sharings;
  // the list of views has no drawing.
  const std::vector<List> anExpected{{aV.v1, aV.v3, aV.d1, aV.l1, aV.l5, aV.l6}, {aV.v2, aV.d2, aV.l2}};
  EXPECT_EQ(anExpected, packetsOf(aSorter->Sets(Standard_True)));

  // A list of views that a drawing references goes with that drawing.
  const Handle(IGESDraw_Drawing) aFrame = Drawing({aV.vv});
  aV.myModel->AddEntity(aFrame);
  aSorter->Clear();
  aSorter->AddModel(aV.myModel);
  aSorter->SortDrawings(GraphOf(aV.myModel));
  EXPECT_EQ((List{aV.vv, aV.l3, aFrame}), packetsOf(aSorter->Sets(Standard_True)).at(2));
}

TEST(IGESSelect_ViewSorter, ClearKeepsTheModelAndWorksWithoutOne)
{
  const ViewModel                     aV;
  const Handle(IGESSelect_ViewSorter) aSorter = sorterOf(aV);
  aSorter->SortSingleViews(Standard_True);
  aSorter->Clear();
  EXPECT_EQ(0, aSorter->NbEntities());
  EXPECT_EQ(0, aSorter->NbSets(Standard_True));
  EXPECT_EQ(0, aSorter->NbSets(Standard_False));
  EXPECT_EQ(aV.myModel, aSorter->Model());

  const Handle(IGESSelect_ViewSorter) aBare = new IGESSelect_ViewSorter();
  aBare->Clear();
  EXPECT_TRUE(aBare->AddEntity(aV.l1));
  aBare->SortSingleViews(Standard_False);
  EXPECT_EQ(1, aBare->NbSets(Standard_True));
}

TEST(IGESSelect_DispPerDrawing, OnePartPerDrawingAndTheRestAsRemainder)
{
  const ViewModel                       aV;
  const Interface_Graph                 aGraph = GraphOf(aV.myModel);
  const Handle(IGESSelect_DispPerDrawing) aDisp = new IGESSelect_DispPerDrawing();
  EXPECT_EQ("One File per Drawing", std::string(aDisp->Label().ToCString()));
  EXPECT_TRUE(aDisp->CanHaveRemainder());
  {
    // Without final selection: no part, no remainder.
    IFGraph_SubPartsIterator aParts(aGraph);
    aDisp->Packets(aGraph, aParts);
    EXPECT_EQ(0, aParts.NbParts());
    EXPECT_EQ(0, aDisp->Remainder(aGraph).NbEntities());
  }
  aDisp->SetFinalSelection(new GivenList(aV.myModel->Entities().Items()));
  const List aRest{aV.vv, aV.l3, aV.l4};
  // A fresh dispatch loads its sorter for the remainder by itself.
  EXPECT_EQ(aRest, aDisp->Remainder(aGraph).Items());
  IFGraph_SubPartsIterator aParts(aGraph);
  aDisp->Packets(aGraph, aParts);
  EXPECT_TRUE(aParts.IsLoaded());
  const std::vector<List> anExpected{{aV.v1, aV.v3, aV.d1, aV.l1, aV.l5, aV.l6}, {aV.v2, aV.d2, aV.l2}};
  EXPECT_EQ(anExpected, partsOf(aParts));
  EXPECT_EQ(aRest, aDisp->Remainder(aGraph).Items());
}

TEST(IGESSelect_DispPerDrawing, TheRemainderHoldsOnlyDispatchedEntities)
{
  // Only l1 and l4 are dispatched: l1 goes with d1, l4 is the remainder;
  // the entities outside the final selection are neither.
  const ViewModel                         aV;
  const Interface_Graph                   aGraph = GraphOf(aV.myModel);
  const Handle(IGESSelect_DispPerDrawing) aDisp  = new IGESSelect_DispPerDrawing();
  aDisp->SetFinalSelection(new GivenList({aV.l4, aV.l1}));
  IFGraph_SubPartsIterator aParts(aGraph);
  aDisp->Packets(aGraph, aParts);
  EXPECT_EQ((std::vector<List>{{aV.l1}}), partsOf(aParts));
  EXPECT_EQ((List{aV.l4}), aDisp->Remainder(aGraph).Items());
}

TEST(IGESSelect_DispPerSingleView, OnePartPerViewAndPerFrame)
{
  const ViewModel                            aV;
  const Interface_Graph                      aGraph = GraphOf(aV.myModel);
  const Handle(IGESSelect_DispPerSingleView) aDisp  = new IGESSelect_DispPerSingleView();
  EXPECT_EQ("One File per single View or Drawing Frame", std::string(aDisp->Label().ToCString()));
  EXPECT_TRUE(aDisp->CanHaveRemainder());
  aDisp->SetFinalSelection(new GivenList(aV.myModel->Entities().Items()));
  IFGraph_SubPartsIterator aParts(aGraph);
  aDisp->Packets(aGraph, aParts);
  const std::vector<List> anExpected{{aV.v1, aV.l1, aV.l5}, {aV.v2, aV.l2}, {aV.v3, aV.l6}, {aV.d1}, {aV.d2}};
  EXPECT_EQ(anExpected, partsOf(aParts));
  EXPECT_EQ((List{aV.vv, aV.l3, aV.l4}), aDisp->Remainder(aGraph).Items());

  // Nothing attached to a view: no part, all in the remainder.
  const Handle(IGESSelect_DispPerSingleView) aLoose = new IGESSelect_DispPerSingleView();
  aLoose->SetFinalSelection(new GivenList({aV.l3, aV.l4}));
  IFGraph_SubPartsIterator aNone(aGraph);
  aLoose->Packets(aGraph, aNone);
  EXPECT_EQ(0, aNone.NbParts());
  EXPECT_EQ((List{aV.l3, aV.l4}), aLoose->Remainder(aGraph).Items());
}

TEST(IGESSelect_Dispatches, AModelOfAnotherNormGivesNoPartAndAllAsRemainder)
{
  const ViewModel                        aV;
  const Handle(Interface_InterfaceModel) aForeign = new ForeignModel();
  const Interface_EntityIterator         anAll    = aV.myModel->Entities();
  for (const Handle(Standard_Transient)& anEnt : anAll.Items())
    aForeign->AddEntity(anEnt);
  const Interface_Graph aGraph = GraphOf(aForeign);
  const Handle(IFSelect_Dispatch) aDispatches[] = {new IGESSelect_DispPerDrawing(), new IGESSelect_DispPerSingleView()};
  for (const Handle(IFSelect_Dispatch)& aDisp : aDispatches)
  {
    aDisp->SetFinalSelection(new GivenList({aV.l1, aV.d1, aV.l4}));
    IFGraph_SubPartsIterator aParts(aGraph);
    aDisp->Packets(aGraph, aParts);
    EXPECT_EQ(0, aParts.NbParts());
    EXPECT_EQ((List{aV.l1, aV.d1, aV.l4}), aDisp->Remainder(aGraph).Items());
  }
}

TEST(IGESSelect_SelectDrawingFrom, TheDrawingsOfTheInput)
{
  const ViewModel                            aV;
  const Interface_Graph                      aGraph = GraphOf(aV.myModel);
  const Handle(IGESSelect_SelectDrawingFrom) aSel   = new IGESSelect_SelectDrawingFrom();
  EXPECT_EQ("Drawings attached", std::string(aSel->Label().ToCString()));
  EXPECT_EQ(List{}, resultOf(aSel, {}, aGraph));
  EXPECT_EQ((List{aV.d1}), resultOf(aSel, {aV.l1, aV.l6, aV.l5}, aGraph)); // two views of d1
  EXPECT_EQ((List{aV.d2}), resultOf(aSel, {aV.d2}, aGraph));
  EXPECT_EQ(List{}, resultOf(aSel, {aV.l4, aV.l3}, aGraph));
  EXPECT_EQ((List{aV.d2, aV.d1}), resultOf(aSel, {aV.l2, aV.v1, Handle(Standard_Transient)(new TCollection_HAsciiString("plain"))}, aGraph));
  EXPECT_EQ((List{aV.d2, aV.d1}), aSel->UniqueResult(aGraph).Items());
}

TEST(IGESSelect_SelectSingleViewFrom, TheSingleViewsAndFramesOfTheInput)
{
  const ViewModel                               aV;
  const Interface_Graph                         aGraph = GraphOf(aV.myModel);
  const Handle(IGESSelect_SelectSingleViewFrom) aSel   = new IGESSelect_SelectSingleViewFrom();
  EXPECT_EQ("Single Views attached", std::string(aSel->Label().ToCString()));
  EXPECT_EQ(List{}, resultOf(aSel, {}, aGraph));
  EXPECT_EQ(List{}, resultOf(aSel, {aV.l3, aV.vv, aV.l4}, aGraph));
  EXPECT_EQ((List{aV.d1}), resultOf(aSel, {aV.d1}, aGraph));
  EXPECT_EQ((List{aV.v1, aV.v2}), resultOf(aSel, {aV.l1, aV.l5, aV.l2, aV.v1}, aGraph));
}

TEST(IGESSelect_SelectFromDrawing, TheDrawingsWhatTheyReferenceAndWhatIsDrawnInTheirViews)
{
  const ViewModel aV;
  // A drawing without any view.
  const Handle(IGESDraw_Drawing) aBare = Drawing({});
  aV.myModel->AddEntity(aBare);
  const Interface_Graph                      aGraph = GraphOf(aV.myModel);
  const Handle(IGESSelect_SelectFromDrawing) aSel   = new IGESSelect_SelectFromDrawing();
  EXPECT_EQ("Entities attached to a Drawing", std::string(aSel->Label().ToCString()));
  EXPECT_EQ(List{}, resultOf(aSel, {}, aGraph));
  EXPECT_EQ(List{}, resultOf(aSel, {aV.l1, aV.v1}, aGraph));
  EXPECT_EQ((List{aBare}), resultOf(aSel, {aBare}, aGraph));
  EXPECT_EQ((List{aV.d2, aV.v2, aV.l2}), resultOf(aSel, {aV.l4, aV.d2}, aGraph));
  // d1: its three views, then what is drawn in them in the graph's order;
  // an entity of the list of views is not drawn in a view of d1.
  EXPECT_EQ((List{aV.d1, aV.v1, aV.v2, aV.v3, aV.l1, aV.l2, aV.l5, aV.l6}), resultOf(aSel, {aV.d1}, aGraph));
}

TEST(IGESSelect_SelectFromDrawing, AnAnnotationDrawnInAViewOfItsDrawingComesTwice)
{
  const ViewModel             aV;
  const Handle(IGESGeom_Line) aNote = LineIn(aV.v2);
  Handle(IGESData_HArray1OfIGESEntity) aNotes = new IGESData_HArray1OfIGESEntity(1, 1);
  aNotes->SetValue(1, aNote);
  Handle(TColgp_HArray1OfXY) anOrigin = new TColgp_HArray1OfXY(1, 1);
  anOrigin->SetValue(1, gp_XY(0, 0));
  const Handle(IGESDraw_Drawing) aDrawing = new IGESDraw_Drawing();
  aDrawing->Init(ViewList({aV.v2}), anOrigin, aNotes);
  aV.myModel->AddEntity(aNote);
  aV.myModel->AddEntity(aDrawing);
  const Interface_Graph                      aGraph = GraphOf(aV.myModel);
  const Handle(IGESSelect_SelectFromDrawing) aSel   = new IGESSelect_SelectFromDrawing();
  EXPECT_EQ((List{aDrawing, aV.v2, aNote, aV.l2, aNote}), resultOf(aSel, {aDrawing}, aGraph));
  EXPECT_EQ((List{aDrawing, aV.v2, aNote, aV.l2}), aSel->UniqueResult(aGraph).Items());
}

TEST(IGESSelect_SelectFromSingleView, TheEntitiesDrawnInTheSingleViewsOfTheInput)
{
  const ViewModel                               aV;
  const Interface_Graph                         aGraph = GraphOf(aV.myModel);
  const Handle(IGESSelect_SelectFromSingleView) aSel   = new IGESSelect_SelectFromSingleView();
  EXPECT_EQ("Entities attached to a single View", std::string(aSel->Label().ToCString()));
  EXPECT_EQ(List{}, resultOf(aSel, {}, aGraph));
  EXPECT_EQ((List{aV.l1, aV.l5}), resultOf(aSel, {aV.v1}, aGraph));
  EXPECT_EQ((List{aV.l1, aV.l2, aV.l5, aV.l6}), resultOf(aSel, {aV.v3, aV.v1, aV.v2}, aGraph));
  EXPECT_EQ(List{}, resultOf(aSel, {aV.vv, aV.d1, aV.l4}, aGraph));

  // Chained: the entities drawn in the single views of the input's entities.
  const Handle(IGESSelect_SelectSingleViewFrom) aViews = new IGESSelect_SelectSingleViewFrom();
  aViews->SetInput(new GivenList({aV.l6}));
  aSel->SetInput(aViews);
  EXPECT_EQ((List{aV.l6}), aSel->RootResult(aGraph).Items());
}
