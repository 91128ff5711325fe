/*
 * Routes a shape to the translator of its kind and keeps what the translators share: the finder
 * process with results, fails and warnings, and the numbering that names sub-shapes in messages.
 * Shapes and transient objects are wrapped in mappers, so both use the same pair of helpers to
 * bind and look up results. Texts for the check list go through AddFail and AddWarning, texts for
 * the user through sendMessage; warnUser and addFailure do both.
 */
#include <BRepToIGES_BREntity.hxx>

#include <BRepToIGES_BRShell.hxx>
#include <BRepToIGES_BRSolid.hxx>
#include <BRepToIGES_BRWire.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <Transfer_TransientMapper.hxx>

#include <array>
#include <string>

// The shape whose sub-shapes the messages number, the sub-shapes of each
// kind mapped when a message first names one of them.
struct BRepToIGES_BREntity::Numbering
{
  TopoDS_Shape                                         shape;
  // Indexed directly by TopAbs_ShapeEnum: TopAbs_SHAPE is the last enumerator, so its value is the
  // number of real kinds and is itself no valid index.
  std::array<TopTools_IndexedMapOfShape, TopAbs_SHAPE> maps;
  // Kept apart from the maps because an empty map can also mean that the shape has no sub-shape of
  // that kind.
  std::array<bool, TopAbs_SHAPE>                       isMapped{};
};

namespace
{
// The names of the kinds of sub-shapes in the messages.
const char* kindName(const TopAbs_ShapeEnum theKind)
{
  switch (theKind)
  {
    case TopAbs_COMPOUND: return "compound";
    case TopAbs_COMPSOLID: return "compound solid";
    case TopAbs_SOLID: return "solid";
    case TopAbs_SHELL: return "shell";
    case TopAbs_FACE: return "face";
    case TopAbs_WIRE: return "wire";
    case TopAbs_EDGE: return "edge";
    case TopAbs_VERTEX: return "vertex";
    // Reached for TopAbs_SHAPE, which nameInShape uses for a null shape; the message then reads "a
    // shape".
    default: return "shape";
  }
}

Handle(Transfer_Finder) mapper(const TopoDS_Shape& theShape)
{
  return new TransferBRep_ShapeMapper(theShape);
}

Handle(Transfer_Finder) mapper(const Handle(Standard_Transient)& theObject)
{
  return new Transfer_TransientMapper(theObject);
}

// The result bound to theMapper, or null. Null covers three cases alike: nothing bound, a binder
// of another type (the DownCast fails), and a simple binder holding a null result.
Handle(Standard_Transient) boundResult(const Handle(Transfer_FinderProcess)& theTP,
                                       const Handle(Transfer_Finder)&        theMapper)
{
  Handle(Transfer_SimpleBinderOfTransient) aBinder =
    Handle(Transfer_SimpleBinderOfTransient)::DownCast(theTP->Find(theMapper));
  return aBinder.IsNull() ? Handle(Standard_Transient)() : aBinder->Result();
}

void bind(const Handle(Transfer_FinderProcess)& theTP, const Handle(Transfer_Finder)& theMapper,
          const Handle(Standard_Transient)& theResult)
{
  Handle(Transfer_SimpleBinderOfTransient) aBinder = new Transfer_SimpleBinderOfTransient;
  aBinder->SetResult(theResult);
  theTP->Bind(theMapper, aBinder);
}
} // namespace

BRepToIGES_BREntity::BRepToIGES_BREntity()
{
  Init();
}

BRepToIGES_BREntity::~BRepToIGES_BREntity()
{
  Delete();
}

void BRepToIGES_BREntity::Init()
{
  myUnit       = 1.0;
  myConvSurf   = Interface_Static::IVal("write.convertsurface.mode") != 0;
  myPCurveMode = Interface_Static::IVal("write.surfacecurve.mode") != 0;
  // Replaces the process rather than emptying it: copies made earlier keep the old one with its
  // records, and a process given through SetTransferProcess is dropped by a later Init.
  myTP         = new Transfer_FinderProcess(10000);
}

void BRepToIGES_BREntity::SetModel(const Handle(IGESData_IGESModel)& theModel)
{
  myModel = theModel;
  // A null model is stored too; the unit then stays as it was.
  if (theModel.IsNull())
    return;
  const Standard_Real aUnit = theModel->GlobalSection().UnitValue();
  if (aUnit != 1.0)
    myUnit = aUnit;
}

Handle(IGESData_IGESEntity) BRepToIGES_BREntity::TransferShape(const TopoDS_Shape& theStart)
{
  if (theStart.IsNull())
    return nullptr;
  // Must come before a translator is made below: each is built from this object and shares the
  // numbering that is current at that moment.
  startShape(theStart);
  switch (theStart.ShapeType())
  {
    case TopAbs_VERTEX: {
      BRepToIGES_BRWire aWire(*this);
      aWire.SetModel(GetModel());
      return aWire.TransferVertex(TopoDS::Vertex(theStart));
    }
    case TopAbs_EDGE: {
      BRepToIGES_BRWire aWire(*this);
      aWire.SetModel(GetModel());
      return aWire.TransferEdge(TopoDS::Edge(theStart), Standard_False);
    }
    case TopAbs_WIRE: {
      BRepToIGES_BRWire aWire(*this);
      aWire.SetModel(GetModel());
      return aWire.TransferWire(TopoDS::Wire(theStart));
    }
    case TopAbs_FACE: {
      BRepToIGES_BRShell aShell(*this);
      aShell.SetModel(GetModel());
      return aShell.TransferFace(TopoDS::Face(theStart));
    }
    case TopAbs_SHELL: {
      BRepToIGES_BRShell aShell(*this);
      aShell.SetModel(GetModel());
      return aShell.TransferShell(TopoDS::Shell(theStart));
    }
    case TopAbs_SOLID: {
      BRepToIGES_BRSolid aSolid(*this);
      aSolid.SetModel(GetModel());
      return aSolid.TransferSolid(TopoDS::Solid(theStart));
    }
    case TopAbs_COMPSOLID: {
      BRepToIGES_BRSolid aSolid(*this);
      aSolid.SetModel(GetModel());
      return aSolid.TransferCompSolid(TopoDS::CompSolid(theStart));
    }
    case TopAbs_COMPOUND: {
      BRepToIGES_BRSolid aSolid(*this);
      aSolid.SetModel(GetModel());
      return aSolid.TransferCompound(TopoDS::Compound(theStart));
    }
    default:
      return nullptr;
  }
}

void BRepToIGES_BREntity::AddFail(const TopoDS_Shape& theShape, const Standard_CString theMessage)
{
  myTP->AddFail(mapper(theShape), theMessage, "");
}

// Records a caught failure twice, in the check list and at the messenger. A failure of type
// StdFail_NotDone without text gives the cause "StdFail_NotDone"; with the text "no root" it gives
// "StdFail_NotDone: no root".
void BRepToIGES_BREntity::addFailure(const TopoDS_Shape& theShape, const Standard_Failure& theFailure)
{
  std::string aCause = theFailure.DynamicType()->Name();
  if (theFailure.GetMessageString() != nullptr && theFailure.GetMessageString()[0] != '\0')
    aCause += std::string(": ") + theFailure.GetMessageString();
  AddFail(theShape, ("not written, " + aCause).c_str());
  // The bare cause is passed, since sendNotWritten puts in its own "not written, ".
  sendNotWritten(theShape, aCause);
}

void BRepToIGES_BREntity::startShape(const TopoDS_Shape& theShape)
{
  // A new object, not a cleared one, so that translators copied for an earlier shape go on
  // numbering in that shape.
  myNumbering        = std::make_shared<Numbering>();
  myNumbering->shape = theShape;
}

// Const, yet it may fill the maps: they lie behind the shared pointer, so a kind mapped through
// one copy is ready for the others.
std::string BRepToIGES_BREntity::nameInShape(const TopoDS_Shape& theShape) const
{
  const TopAbs_ShapeEnum aKind = theShape.IsNull() ? TopAbs_SHAPE : theShape.ShapeType();
  Standard_Integer       aNumber = 0;
  // The test on the kind also keeps TopAbs_SHAPE from indexing past the end of the arrays.
  if (myNumbering && aKind != TopAbs_SHAPE)
  {
    Numbering& aNumbering = *myNumbering;
    if (!aNumbering.isMapped[aKind])
    {
      // Walks the whole shape, a cost paid once per kind and only when a message needs it.
      TopExp::MapShapes(aNumbering.shape, aKind, aNumbering.maps[aKind]);
      aNumbering.isMapped[aKind] = true;
    }
    // The map compares with IsSame, so orientation does not count: a face and its reversed use get
    // the same number. FindIndex gives 0 for a shape that is not in the map.
    aNumber = aNumbering.maps[aKind].FindIndex(theShape);
  }
  // Indices start at 1, so 0 stands for all cases without a number: null shape, no shape started,
  // or a shape outside it. The third distinct face gives "face 3 of the shape", a foreign one "a
  // face".
  if (aNumber == 0)
    return std::string("a ") + kindName(aKind);
  return std::string(kindName(aKind)) + " " + std::to_string(aNumber) + " of the shape";
}

void BRepToIGES_BREntity::sendMessage(const std::string& theText, const Message_Gravity theGravity) const
{
  // The process is tested first, so a message still goes out through the default messenger when no
  // process is set.
  const Handle(Message_Messenger) aMessenger =
    myTP.IsNull() || myTP->Messenger().IsNull() ? Message::DefaultMessenger() : myTP->Messenger();
  aMessenger->Send(("IGES writer : " + theText).c_str(), theGravity);
}

void BRepToIGES_BREntity::warnUser(const TopoDS_Shape& theShape, const std::string& theText)
{
  // The check list gets the text without the name, as the entry is already attached to the shape;
  // the messenger has no such link and needs the name.
  AddWarning(theShape, theText.c_str());
  sendMessage(nameInShape(theShape) + " : " + theText, Message_Warning);
}

void BRepToIGES_BREntity::sendNotWritten(const TopoDS_Shape& theFace, const std::string& theCause) const
{
  sendMessage(nameInShape(theFace) + " not written, " + theCause, Message_Fail);
}

void BRepToIGES_BREntity::AddWarning(const TopoDS_Shape& theShape, const Standard_CString theMessage)
{
  myTP->AddWarning(mapper(theShape), theMessage, "");
}

void BRepToIGES_BREntity::AddFail(const Handle(Standard_Transient)& theObject, const Standard_CString theMessage)
{
  myTP->AddFail(mapper(theObject), theMessage, "");
}

void BRepToIGES_BREntity::AddWarning(const Handle(Standard_Transient)& theObject, const Standard_CString theMessage)
{
  myTP->AddWarning(mapper(theObject), theMessage, "");
}

Standard_Boolean BRepToIGES_BREntity::HasShapeResult(const TopoDS_Shape& theShape) const
{
  // A shape bound to a null result counts as having none.
  return !boundResult(myTP, mapper(theShape)).IsNull();
}

Handle(Standard_Transient) BRepToIGES_BREntity::GetShapeResult(const TopoDS_Shape& theShape) const
{
  // BRShell's TransferFace asks here first and returns the entity found, so a face shared by
  // several parents is translated once.
  return boundResult(myTP, mapper(theShape));
}

void BRepToIGES_BREntity::SetShapeResult(const TopoDS_Shape& theShape, const Handle(Standard_Transient)& theResult)
{
  bind(myTP, mapper(theShape), theResult);
}

Standard_Boolean BRepToIGES_BREntity::HasShapeResult(const Handle(Standard_Transient)& theObject) const
{
  return !boundResult(myTP, mapper(theObject)).IsNull();
}

Handle(Standard_Transient) BRepToIGES_BREntity::GetShapeResult(const Handle(Standard_Transient)& theObject) const
{
  return boundResult(myTP, mapper(theObject));
}

void BRepToIGES_BREntity::SetShapeResult(const Handle(Standard_Transient)& theObject,
                                         const Handle(Standard_Transient)& theResult)
{
  bind(myTP, mapper(theObject), theResult);
}

// Nothing to release by hand: the handles and the shared pointer let go by themselves. When called
// from the destructor, this version runs even if a derived class overrides it.
void BRepToIGES_BREntity::Delete() {}

Handle(IGESData_IGESEntity) BRepToIGES_BREntity::group(const std::vector<Handle(IGESData_IGESEntity)>& theParts,
                                                       const Standard_Boolean theSingleAsItself)
{
  // With the flag set, a shell of which one face was written becomes that face's trimmed surface
  // itself, without a group around it.
  if (theSingleAsItself && theParts.size() == 1)
    return theParts.front();
  // Stays null when there are no parts, so no array with the bounds 1 to 0 is ever made.
  Handle(IGESData_HArray1OfIGESEntity) aList;
  if (!theParts.empty())
  {
    aList = new IGESData_HArray1OfIGESEntity(1, static_cast<Standard_Integer>(theParts.size()));
    // Moves from indices based on 0 to indices based on 1: three parts fill places 1 to 3 in their
    // order. Parts are not tested for null here; TransferShell leaves null entities out before
    // calling.
    for (std::size_t i = 0; i < theParts.size(); ++i)
      aList->SetValue(static_cast<Standard_Integer>(i) + 1, theParts[i]);
  }
  Handle(IGESBasic_Group) aGroup = new IGESBasic_Group;
  aGroup->Init(aList);
  return aGroup;
}
