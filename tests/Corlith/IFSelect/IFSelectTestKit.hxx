// Work-session tests: a model of the framework test kit with groups (nodes
// of negative value, whose references are their members), a group that
// holds itself, and the session tools written for the tests.
#ifndef IFSelectTestKit_HeaderFile
#define IFSelectTestKit_HeaderFile

#include "../Interface/InterfaceTestKit.hxx"

#include <IFSelect_Dispatch.hxx>
#include <IFSelect_SelectExplore.hxx>
#include <IFSelect_Signature.hxx>

#include <vector>

// Model (numbers in brackets):
//   [1] L1 leaf 1      [2] L2 leaf 2
//   [3] A  node 10 -> L1
//   [4] G  group -1 -> A, L2, G itself
//   [5] H  group -2 -> G, L1
//   [6] S  node 20 -> L2
//   [7] E  group -3 -> E itself only
// The graph leaves out references of an entity to itself: the roots are
// H, S and E.
struct GroupModel
{
  Handle(KitLeaf)  myL1 = new KitLeaf(1);
  Handle(KitLeaf)  myL2 = new KitLeaf(2);
  Handle(KitNode)  myA  = InterfaceTestKit::Node(10, {myL1});
  Handle(KitNode)  myG  = InterfaceTestKit::Node(-1);
  Handle(KitNode)  myH  = InterfaceTestKit::Node(-2);
  Handle(KitNode)  myS  = InterfaceTestKit::Node(20, {myL2});
  Handle(KitNode)  myE  = InterfaceTestKit::Node(-3);
  Handle(KitModel) myModel = InterfaceTestKit::NewModel();

  GroupModel()
  {
    myG->myRefs = {myA, myL2, myG};
    myH->myRefs = {myG, myL1};
    myE->myRefs = {myE};
    for (const Handle(Standard_Transient)& anEnt : All())
      myModel->AddEntity(anEnt);
  }
  ~GroupModel()
  {
    // Break the self references so that the entities can go.
    myG->myRefs.clear();
    myE->myRefs.clear();
  }
  std::vector<Handle(Standard_Transient)> All() const { return {myL1, myL2, myA, myG, myH, myS, myE}; }
};

// Bypasses groups: a group (node of negative value) is replaced by its
// members, read from the entity itself (its own reference to itself
// included); other entities are kept.  Counts its calls.
class BypassGroups : public IFSelect_SelectExplore
{
public:
  explicit BypassGroups(const Standard_Integer theLevel = 0) : IFSelect_SelectExplore(theLevel) {}
  Standard_Boolean Explore(const Standard_Integer, const Handle(Standard_Transient)& theEnt, const Interface_Graph&,
                           Interface_EntityIterator& theExplored) const override
  {
    ++myCalls;
    const Handle(KitNode) aNode = Handle(KitNode)::DownCast(theEnt);
    if (!aNode.IsNull() && aNode->myValue < 0)
      for (const Handle(Standard_Transient)& aMember : aNode->myRefs)
        theExplored.AddItem(aMember);
    return Standard_True;
  }
  TCollection_AsciiString ExploreLabel() const override { return "Bypass Groups"; }
  mutable Standard_Integer myCalls = 0;
};

// The value of a node as a decimal text; nothing ("") for other entities.
class SignValue : public IFSelect_Signature
{
public:
  SignValue() : IFSelect_Signature("Node Value") { SetIntCase(Standard_False, 0, Standard_False, 0); }
  Standard_CString Value(const Handle(Standard_Transient)& theEnt, const Handle(Interface_InterfaceModel)&) const override
  {
    const Handle(KitNode) aNode = Handle(KitNode)::DownCast(theEnt);
    return aNode.IsNull() ? "" : IntValue(aNode->myValue);
  }
};

// One packet per selected entity, with everything it shares.
class DispPerRootWithShared : public IFSelect_Dispatch
{
public:
  TCollection_AsciiString Label() const override { return "Per root"; }
  void Packets(const Interface_Graph& theGraph, IFGraph_SubPartsIterator& theParts) const override
  {
    theParts.SetLoad();
    const Interface_EntityIterator anEntities = GetEntities(theGraph);
    for (const Handle(Standard_Transient)& anEnt : anEntities.Items())
    {
      theParts.AddPart();
      theParts.GetFromEntity(anEnt, Standard_True);
    }
  }
};

#endif
