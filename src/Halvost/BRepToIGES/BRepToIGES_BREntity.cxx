#include <BRepToIGES_BREntity.hxx>

#include <BRepToIGES_BRShell.hxx>
#include <BRepToIGES_BRSolid.hxx>
#include <BRepToIGES_BRWire.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESData_HArray1OfIGESEntity.hxx>
#include <Interface_Static.hxx>
#include <TopoDS.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <Transfer_TransientMapper.hxx>

#include <string>

namespace
{
Handle(Transfer_Finder) mapper(const TopoDS_Shape& theShape)
{
  return new TransferBRep_ShapeMapper(theShape);
}

Handle(Transfer_Finder) mapper(const Handle(Standard_Transient)& theObject)
{
  return new Transfer_TransientMapper(theObject);
}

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
  myTP         = new Transfer_FinderProcess(10000);
}

void BRepToIGES_BREntity::SetModel(const Handle(IGESData_IGESModel)& theModel)
{
  myModel = theModel;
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

void BRepToIGES_BREntity::addFailure(const TopoDS_Shape& theShape, const Standard_Failure& theFailure)
{
  std::string aText = std::string("not written, ") + theFailure.DynamicType()->Name();
  if (theFailure.GetMessageString() != nullptr && theFailure.GetMessageString()[0] != '\0')
    aText += std::string(": ") + theFailure.GetMessageString();
  AddFail(theShape, aText.c_str());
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
  return !boundResult(myTP, mapper(theShape)).IsNull();
}

Handle(Standard_Transient) BRepToIGES_BREntity::GetShapeResult(const TopoDS_Shape& theShape) const
{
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

void BRepToIGES_BREntity::Delete() {}

Handle(IGESData_IGESEntity) BRepToIGES_BREntity::group(const std::vector<Handle(IGESData_IGESEntity)>& theParts,
                                                       const Standard_Boolean theSingleAsItself)
{
  if (theSingleAsItself && theParts.size() == 1)
    return theParts.front();
  Handle(IGESData_HArray1OfIGESEntity) aList;
  if (!theParts.empty())
  {
    aList = new IGESData_HArray1OfIGESEntity(1, static_cast<Standard_Integer>(theParts.size()));
    for (std::size_t i = 0; i < theParts.size(); ++i)
      aList->SetValue(static_cast<Standard_Integer>(i) + 1, theParts[i]);
  }
  Handle(IGESBasic_Group) aGroup = new IGESBasic_Group;
  aGroup->Init(aList);
  return aGroup;
}
