#include <IGESToBRep_CurveAndSurface.hxx>

#include <BRep_Builder.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESBasic_SingularSubfigure.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <IGESData_GeneralModule.hxx>
#include <IGESData_GlobalSection.hxx>
#include <IGESData_ToolLocation.hxx>
#include <IGESBasic_SingleParent.hxx>
#include <IGESGeom_Boundary.hxx>
#include <IGESGeom_BoundedSurface.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_RuledSurface.hxx>
#include <IGESGeom_SurfaceOfRevolution.hxx>
#include <IGESGeom_TabulatedCylinder.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_ManifoldSolid.hxx>
#include <IGESSolid_Shell.hxx>
#include <IGESToBRep.hxx>
#include <IGESToBRep_BRepEntity.hxx>
#include <IGESToBRep_TopoCurve.hxx>
#include <IGESToBRep_TopoSurface.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_Static.hxx>
#include <Message_ProgressSentry.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <TransferBRep_ShapeListBinder.hxx>

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace
{
constexpr Standard_Integer THE_PROCESS_SIZE = 10000;

// Whether the shape of theEnt holds, as parts of it, every entity it refers
// to by its own parameters: a composite curve its curves, a trimmed or
// bounded surface its surface and boundaries, a bounded plane its bounding
// curve, a perforated plane its planes, a surface swept from curves (of
// revolution, ruled, tabulated) the curves that define it (an axis, a
// generatrix, rails, a directrix: a sending system's construction, shown
// only where the file marks them in their own right), a solid its shells,
// a shell its faces, a face its surface and loops, a loop or an edge list
// its curves and vertex lists, a group or definition its members.  An
// entity that only makes something of others (an offset of its base, an
// instance of its definition) holds none of them.
Standard_Boolean holdsWhatItRefersTo(const Handle(IGESData_IGESEntity)& theEnt)
{
  return theEnt->IsKind(STANDARD_TYPE(IGESGeom_CompositeCurve)) || theEnt->IsKind(STANDARD_TYPE(IGESGeom_TrimmedSurface))
         || theEnt->IsKind(STANDARD_TYPE(IGESGeom_BoundedSurface)) || theEnt->IsKind(STANDARD_TYPE(IGESGeom_Plane))
         || theEnt->IsKind(STANDARD_TYPE(IGESGeom_SurfaceOfRevolution))
         || theEnt->IsKind(STANDARD_TYPE(IGESGeom_RuledSurface))
         || theEnt->IsKind(STANDARD_TYPE(IGESGeom_TabulatedCylinder))
         || IGESToBRep::IsBRepEntity(theEnt) || theEnt->IsKind(STANDARD_TYPE(IGESBasic_Group))
         || theEnt->IsKind(STANDARD_TYPE(IGESBasic_SubfigureDef))
         || (theEnt->IsKind(STANDARD_TYPE(IGESBasic_SingleParent)) && IGESToBRep::IsTopoSurface(theEnt));
}

// Whether the shape of theEnt gives again what its parts would give on
// their own: a solid its shells, a shell its faces, a group or definition
// its members, a face or a trimmed or bounded surface the face of its
// surface cut down and the edges of its boundaries.  Such a part comes
// within its holder alone, whatever the file marks it.  The curves of a
// composite come as the composite's very edges, and the curves a surface
// is swept from as geometry the surface does not show: those come on
// their own as well where the file marks them independent.
Standard_Boolean holdsWholeParts(const Handle(IGESData_IGESEntity)& theEnt)
{
  return !theEnt->IsKind(STANDARD_TYPE(IGESGeom_CompositeCurve))
         && !theEnt->IsKind(STANDARD_TYPE(IGESGeom_SurfaceOfRevolution))
         && !theEnt->IsKind(STANDARD_TYPE(IGESGeom_RuledSurface))
         && !theEnt->IsKind(STANDARD_TYPE(IGESGeom_TabulatedCylinder));
}

// A part met on the walk over the parts of members, and whether the one
// that holds it holds it whole (see holdsWholeParts).
struct HeldPart
{
  Handle(IGESData_IGESEntity) entity;
  Standard_Boolean            isWhole;
};

// Appends to theParts the entities the shape of theEnt holds as parts.  A
// curve on a surface and a boundary hold their curves, not the surface
// they lie on: that is a part of the surface they bound, if any.
void appendOwnParts(const Handle(IGESData_IGESEntity)& theEnt, const Interface_GeneralLib& theLib,
                    std::vector<HeldPart>& theParts)
{
  const Standard_Boolean isWhole  = holdsWholeParts(theEnt);
  const auto             anAppend = [&theParts, isWhole](const Handle(IGESData_IGESEntity)& thePart) {
    if (!thePart.IsNull())
      theParts.push_back({thePart, isWhole});
  };
  if (const Handle(IGESGeom_CurveOnSurface) aCOS = Handle(IGESGeom_CurveOnSurface)::DownCast(theEnt))
  {
    anAppend(aCOS->CurveUV());
    anAppend(aCOS->Curve3D());
    return;
  }
  if (const Handle(IGESGeom_Boundary) aBound = Handle(IGESGeom_Boundary)::DownCast(theEnt))
  {
    for (Standard_Integer i = 1; i <= aBound->NbModelSpaceCurves(); ++i)
    {
      anAppend(aBound->ModelSpaceCurve(i));
      for (Standard_Integer j = 1; j <= aBound->NbParameterCurves(i); ++j)
        anAppend(aBound->ParameterCurve(i, j));
    }
    return;
  }
  Handle(Interface_GeneralModule) aModule;
  Standard_Integer                aCase = 0;
  if (!holdsWhatItRefersTo(theEnt) || !theLib.Select(theEnt, aModule, aCase))
    return;
  const Handle(IGESData_GeneralModule) anIGES = Handle(IGESData_GeneralModule)::DownCast(aModule);
  if (anIGES.IsNull())
    return;
  Interface_EntityIterator anIter;
  anIGES->OwnSharedCase(aCase, theEnt, anIter);
  for (const Handle(Standard_Transient)& aPart : anIter.Items())
    anAppend(Handle(IGESData_IGESEntity)::DownCast(aPart));
}

// Whether the file marks theEnt a part of another entity: its subordinate
// entity switch physically dependent (1), or both physically and
// logically (3).
Standard_Boolean isPhysicallyDependent(const Handle(IGESData_IGESEntity)& theEnt)
{
  const Standard_Integer aStatus = theEnt->SubordinateStatus();
  return aStatus == 1 || aStatus == 3;
}

// Whether theEnt is a part of a face or shell that has no shape of its
// own: a loop, an edge list or a vertex list.
Standard_Boolean isBRepPart(const Handle(IGESData_IGESEntity)& theEnt)
{
  return IGESToBRep::IsBRepEntity(theEnt) && !theEnt->IsKind(STANDARD_TYPE(IGESSolid_Face))
         && !theEnt->IsKind(STANDARD_TYPE(IGESSolid_Shell)) && !theEnt->IsKind(STANDARD_TYPE(IGESSolid_ManifoldSolid));
}

// The members among theMembers that another of them holds as a part of
// its shape, directly or through parts of parts, and that come within it
// alone: a layer that lists a solid together with its shell, faces,
// loops, surfaces and curves, or a trimmed surface with its surface.  On
// its own such a member would give that part a second time: a surface's
// natural face beside the trimmed one, a solid's shell beside the solid.
// A part whose holder gives it again (a solid's shell, a shell's face, a
// group's member, a trimmed surface's surface and boundaries) comes within
// it alone; a composite's curves and a swept surface's curves are taken
// within their holder where the file marks them physically dependent, and
// come on their own as well where the file marks them entities in their
// own right.  A member another one only makes something of (the
// base of an offset curve, the members an instance places elsewhere) is
// no part of it.  A member that only leads back to itself is kept, and of
// members that hold each other the first is.  The walk does not go through
// theOwner (the group or definition itself, met again in a faulty file:
// its translation closes a cycle and gives nothing).
std::unordered_set<const Standard_Transient*> partsOfOthers(const Handle(IGESData_IGESEntity)&              theOwner,
                                                            const std::vector<Handle(IGESData_IGESEntity)>& theMembers,
                                                            const Handle(Interface_InterfaceModel)&         theModel)
{
  std::unordered_set<const Standard_Transient*> aParts;
  if (theModel.IsNull() || theMembers.size() < 2)
    return aParts;
  const Interface_GeneralLib                    aLib(theModel->Protocol());
  std::unordered_set<const Standard_Transient*> aMet, aWhole;
  std::vector<HeldPart>                         aStack;
  for (const Handle(IGESData_IGESEntity)& aMember : theMembers)
  {
    if (aMember.IsNull() || aMember == theOwner || aMet.count(aMember.get()) > 0)
      continue;
    appendOwnParts(aMember, aLib, aStack);
    while (!aStack.empty())
    {
      const HeldPart aPart = aStack.back();
      aStack.pop_back();
      if (aPart.entity == aMember || aPart.entity == theOwner)
        continue;
      if (aPart.isWhole)
        aWhole.insert(aPart.entity.get());
      if (aMet.insert(aPart.entity.get()).second)
        appendOwnParts(aPart.entity, aLib, aStack);
    }
  }
  for (const Handle(IGESData_IGESEntity)& aMember : theMembers)
    if (!aMember.IsNull()
        && (aWhole.count(aMember.get()) > 0 || (aMet.count(aMember.get()) > 0 && isPhysicallyDependent(aMember))))
      aParts.insert(aMember.get());
  return aParts;
}
} // namespace

IGESToBRep_CurveAndSurface::IGESToBRep_CurveAndSurface()
    : IGESToBRep_CurveAndSurface(1.e-4, 1.e-6, 1.e-4, Standard_True, Standard_False, Standard_False)
{}

IGESToBRep_CurveAndSurface::IGESToBRep_CurveAndSurface(const Standard_Real    theEps,
                                                       const Standard_Real    theEpsCoeff,
                                                       const Standard_Real    theEpsGeom,
                                                       const Standard_Boolean theModeTransfer,
                                                       const Standard_Boolean theModeApprox,
                                                       const Standard_Boolean theOptimized)
    : myEps(theEps)
    , myEpsCoeff(theEpsCoeff)
    , myEpsGeom(theEpsGeom)
    , myMinTol(-1.0)
    , myMaxTol(-1.0)
    , myModeIsTopo(theModeTransfer)
    , myModeApprox(theModeApprox)
    , myContIsOpti(theOptimized)
    , myUnitFactor(1.0)
    , mySurfaceCurve(0)
    , myContinuity(0)
    , myUVResolution(0.0)
    , myIsResolCom(Standard_False)
    , myTP(new Transfer_TransientProcess(THE_PROCESS_SIZE))
    , myWalk(new IGESToBRep_ReferenceWalk)
{
  UpdateMinMaxTol();
}

void IGESToBRep_CurveAndSurface::Init()
{
  myEps          = 1.e-4;
  myEpsCoeff     = 1.e-6;
  myEpsGeom      = 1.e-4;
  myModeIsTopo   = Standard_True;
  myModeApprox   = Standard_False;
  myContIsOpti   = Standard_False;
  myUnitFactor   = 1.0;
  mySurfaceCurve = 0;
  myContinuity   = 0;
  mySurface.Nullify();
  myUVResolution = 0.0;
  myIsResolCom   = Standard_False;
  myTP           = new Transfer_TransientProcess(THE_PROCESS_SIZE);
  UpdateMinMaxTol();
}

void IGESToBRep_CurveAndSurface::SetEpsGeom(const Standard_Real theEps)
{
  myEpsGeom = theEps;
  UpdateMinMaxTol();
}

void IGESToBRep_CurveAndSurface::UpdateMinMaxTol()
{
  myMaxTol = std::max(Interface_Static::RVal("read.maxprecision.val"), myEpsGeom * myUnitFactor);
  myMinTol = Precision::Confusion();
}

void IGESToBRep_CurveAndSurface::SetModel(const Handle(IGESData_IGESModel)& theModel)
{
  myModel = theModel;
  if (!myModel.IsNull())
  {
    // A section without a known unit answers 0: that is no unit at all, and
    // it would flatten every curve and surface to the origin.
    const Standard_Real aUnit = myModel->GlobalSection().UnitValue();
    if (aUnit != 1.0 && aUnit > 0.0)
    {
      myUnitFactor = aUnit;
      if (!myTP.IsNull() && myTP->TraceLevel() > 2)
        myTP->Messenger()->Send(TCollection_AsciiString("UnitFactor = ") + TCollection_AsciiString(aUnit));
    }
  }
  UpdateMinMaxTol();
}

void IGESToBRep_CurveAndSurface::SetSurface(const Handle(Geom_Surface)& theSurface)
{
  if (mySurface == theSurface)
    return;
  mySurface      = theSurface;
  myUVResolution = 0.0;
  myIsResolCom   = Standard_False;
}

Standard_Real IGESToBRep_CurveAndSurface::GetUVResolution()
{
  if (!myIsResolCom && !mySurface.IsNull())
  {
    myIsResolCom = Standard_True;
    const GeomAdaptor_Surface anAdaptor(mySurface);
    myUVResolution = std::min(anAdaptor.UResolution(1.0), anAdaptor.VResolution(1.0));
  }
  return myUVResolution;
}

// ---- shape results

void IGESToBRep_CurveAndSurface::SetShapeResult(const Handle(IGESData_IGESEntity)& theStart,
                                                const TopoDS_Shape&                theResult)
{
  const Handle(TransferBRep_ShapeBinder) aBinder = new TransferBRep_ShapeBinder;
  myTP->Bind(theStart, aBinder);
  aBinder->SetResult(theResult);
}

Standard_Boolean IGESToBRep_CurveAndSurface::HasShapeResult(const Handle(IGESData_IGESEntity)& theStart) const
{
  const Handle(TransferBRep_ShapeBinder) aBinder = Handle(TransferBRep_ShapeBinder)::DownCast(myTP->Find(theStart));
  return !aBinder.IsNull() && aBinder->HasResult();
}

TopoDS_Shape IGESToBRep_CurveAndSurface::GetShapeResult(const Handle(IGESData_IGESEntity)& theStart) const
{
  const Handle(TransferBRep_ShapeBinder) aBinder = Handle(TransferBRep_ShapeBinder)::DownCast(myTP->Find(theStart));
  return aBinder.IsNull() ? TopoDS_Shape() : aBinder->Result();
}

void IGESToBRep_CurveAndSurface::AddShapeResult(const Handle(IGESData_IGESEntity)& theStart,
                                                const TopoDS_Shape&                theResult)
{
  Handle(TransferBRep_ShapeListBinder) aBinder =
    Handle(TransferBRep_ShapeListBinder)::DownCast(myTP->Find(theStart));
  if (aBinder.IsNull())
  {
    aBinder = new TransferBRep_ShapeListBinder;
    myTP->Bind(theStart, aBinder);
  }
  aBinder->AddResult(theResult);
}

Standard_Integer IGESToBRep_CurveAndSurface::NbShapeResult(const Handle(IGESData_IGESEntity)& theStart) const
{
  const Handle(TransferBRep_ShapeListBinder) aBinder =
    Handle(TransferBRep_ShapeListBinder)::DownCast(myTP->Find(theStart));
  return aBinder.IsNull() ? 0 : aBinder->NbShapes();
}

TopoDS_Shape IGESToBRep_CurveAndSurface::GetShapeResult(const Handle(IGESData_IGESEntity)& theStart,
                                                        const Standard_Integer             theNum) const
{
  const Handle(TransferBRep_ShapeListBinder) aBinder =
    Handle(TransferBRep_ShapeListBinder)::DownCast(myTP->Find(theStart));
  if (aBinder.IsNull() || theNum < 1 || theNum > aBinder->NbShapes())
    return TopoDS_Shape();
  return aBinder->Shape(theNum);
}

// ---- the walk over references

IGESToBRep_CurveAndSurface::WalkSentry::WalkSentry(IGESToBRep_CurveAndSurface&        theTool,
                                                   const Handle(IGESData_IGESEntity)& theEnt)
    : myWalk(theTool.myWalk.get()),
      myIsEntered(Standard_False)
{
  const IGESToBRep_ReferenceWalk::Status aStatus = myWalk->Enter(theEnt.get());
  myIsEntered = aStatus == IGESToBRep_ReferenceWalk::Entered;
  const Handle(IGESData_IGESModel)& aModel = theTool.GetModel();
  const auto aLabel = [&aModel](const Handle(IGESData_IGESEntity)& theItem) {
    return aModel.IsNull() ? TCollection_AsciiString("D0...")
                           : TCollection_AsciiString(aModel->StringLabel(theItem)->ToCString());
  };
  if (!myIsEntered)
  {
    const Standard_CString aKey = aStatus == IGESToBRep_ReferenceWalk::Cycle ? "IGES_1006" : "IGES_1007";
    if (!myWalk->NoteReported(theEnt.get(), aKey))
      return;
    Message_Msg aMsg(aKey);
    aMsg.Arg(aLabel(theEnt));
    if (aStatus == IGESToBRep_ReferenceWalk::Cycle)
      aMsg.Arg(myWalk->Path(theEnt.get(), aModel));
    else
      aMsg.Arg(IGESToBRep_ReferenceWalk::THE_MAX_DEPTH);
    theTool.SendFail(theEnt, aMsg);
    return;
  }
  // The chains of the location are walked by the entity itself; a cycle
  // there is only told (the location stops where it closes).
  const auto aReport = [&](const Handle(IGESData_IGESEntity)& theMet, const Standard_CString theKey) {
    if (!theMet.IsNull() && myWalk->NoteReported(theEnt.get(), theKey))
      theTool.SendFail(theEnt, Message_Msg(theKey).Arg(aLabel(theEnt)).Arg(aLabel(theMet)));
  };
  gp_GTrsf aLoc;
  if (theEnt->HasTransf())
    aReport(IGESData_ToolLocation::TransfChain(*theEnt, aLoc), "IGES_1008");
  if (theEnt->HasOneParent())
    aReport(IGESData_ToolLocation::ParentChain(*theEnt, aLoc), "IGES_1009");
}

// ---- translation

TopoDS_Shape IGESToBRep_CurveAndSurface::TransferCurveAndSurface(const Handle(IGESData_IGESEntity)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  if (IGESToBRep::IsTopoCurve(theStart))
  {
    IGESToBRep_TopoCurve aTC(*this);
    aTC.SetBindMembers(Standard_True);
    return aTC.TransferTopoCurve(theStart);
  }
  if (IGESToBRep::IsTopoSurface(theStart))
  {
    IGESToBRep_TopoSurface aTS(*this);
    return aTS.TransferTopoSurface(theStart);
  }
  if (IGESToBRep::IsBRepEntity(theStart))
  {
    IGESToBRep_BRepEntity aBR(*this);
    return aBR.TransferBRepEntity(theStart);
  }
  SendFail(theStart, Message_Msg("IGES_1015"));
  return TopoDS_Shape();
}

TopoDS_Shape IGESToBRep_CurveAndSurface::guardedGeometry(const Handle(IGESData_IGESEntity)& theMember)
{
  try
  {
    return TransferGeometry(theMember);
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    SendFail(theMember, Message_Msg("IGES_1015"));
    return TopoDS_Shape();
  }
}

template <class Entity, class Member>
Standard_Boolean IGESToBRep_CurveAndSurface::transferMembers(const Standard_Handle<Entity>& theStart,
                                                             const Standard_CString theSentryName,
                                                             const Member& theMember, const Standard_Boolean isGroup,
                                                             const Standard_Boolean isVisibleOnly, TopoDS_Compound& theResult)
{
  const BRep_Builder aB;
  aB.MakeCompound(theResult);
  const Standard_Integer                   aNb = theStart->NbEntities();
  std::vector<Handle(IGESData_IGESEntity)> aMembers;
  aMembers.reserve(static_cast<std::size_t>(std::max(aNb, 0)));
  for (Standard_Integer i = 1; i <= aNb; ++i)
    aMembers.push_back(theMember(theStart, i));
  const std::unordered_set<const Standard_Transient*> aParts = partsOfOthers(theStart, aMembers, myModel);
  Standard_Boolean       isMissing = Standard_False;
  Message_ProgressSentry aSentry(myTP->GetProgress(), theSentryName, 0, aNb, 1);
  for (Standard_Integer i = 1; i <= aNb && aSentry.More(); ++i, aSentry.Next())
  {
    const Handle(IGESData_IGESEntity)& anEnt = aMembers[static_cast<std::size_t>(i - 1)];
    // Parts of other members (as the file marks them) come within them;
    // the parts of a face (loops, edge and vertex lists) only ever come
    // within their faces.
    if (!anEnt.IsNull() && (aParts.count(anEnt.get()) > 0 || isBRepPart(anEnt)))
      continue;
    if (anEnt.IsNull())
    {
      if (isGroup)
        SendFail(theStart, Message_Msg("IGES_1020").Arg(i));
      else
        SendWarning(theStart, Message_Msg("IGES_1020").Arg(i));
      continue;
    }
    if (isVisibleOnly && anEnt->BlankStatus() == 1)
      continue;
    const TopoDS_Shape aShape = HasShapeResult(anEnt) ? GetShapeResult(anEnt) : guardedGeometry(anEnt);
    if (aShape.IsNull())
    {
      if (isGroup)
        isMissing = Standard_True;
      else
        SendWarning(theStart, Message_Msg("IGES_1025").Arg(i));
      continue;
    }
    aB.Add(theResult, aShape);
    SetShapeResult(anEnt, aShape);
  }
  return isMissing;
}

TopoDS_Shape IGESToBRep_CurveAndSurface::TransferGeometry(const Handle(IGESData_IGESEntity)& theStart)
{
  if (failOnNull(theStart))
    return TopoDS_Shape();
  const Standard_Boolean isVisibleOnly = Interface_Static::IVal("read.iges.onlyvisible") != 0;
  const Standard_Boolean isBlanked     = isVisibleOnly && theStart->BlankStatus() == 1;

  if (IGESToBRep::IsCurveAndSurface(theStart))
  {
    if (isBlanked)
      return TopoDS_Shape();
    try
    {
      return TransferCurveAndSurface(theStart);
    }
    catch (const Standard_OutOfMemory&)
    {
      throw; // out of memory: the caller's failure, never a fallback
    }
    catch (const Standard_Failure&)
    {
      SendFail(theStart, Message_Msg("IGES_1015"));
      return TopoDS_Shape();
    }
  }

  // Groups, definitions and instances follow their references here.
  const WalkSentry aSentry(*this, theStart);
  if (!aSentry.IsEntered())
    return TopoDS_Shape();

  TopoDS_Shape     aResult;
  gp_Trsf          anInstance;
  Standard_Boolean isInstance = Standard_False;
  if (theStart->IsKind(STANDARD_TYPE(IGESBasic_SingularSubfigure)))
  {
    if (isBlanked)
      return TopoDS_Shape();
    isInstance = Standard_True;
    const Handle(IGESBasic_SingularSubfigure) aSSF = Handle(IGESBasic_SingularSubfigure)::DownCast(theStart);
    anInstance.SetTranslation(gp_Vec(aSSF->Translation() * myUnitFactor));
    if (aSSF->HasScaleFactor())
      anInstance.SetScaleFactor(aSSF->ScaleFactor());
    const Handle(IGESBasic_SubfigureDef) aDef = aSSF->Subfigure();
    if (HasShapeResult(aDef))
      aResult = GetShapeResult(aDef);
    else
    {
      try
      {
        aResult = TransferGeometry(aDef);
      }
      catch (const Standard_OutOfMemory&)
      {
        throw; // out of memory: the caller's failure, never a fallback
      }
      catch (const Standard_Failure&)
      {
        aResult.Nullify();
        SendFail(theStart, Message_Msg("IGES_1015"));
      }
      if (!aResult.IsNull())
        SetShapeResult(aDef, aResult);
    }
  }
  else if (theStart->IsKind(STANDARD_TYPE(IGESBasic_SubfigureDef)))
  {
    const Handle(IGESBasic_SubfigureDef) aDef = Handle(IGESBasic_SubfigureDef)::DownCast(theStart);
    if (aDef->NbEntities() < 1)
    {
      SendFail(theStart, Message_Msg("XSTEP_210"));
      return TopoDS_Shape();
    }
    TopoDS_Compound aComp;
    transferMembers(
      aDef, "Subfigure item",
      [](const Handle(IGESBasic_SubfigureDef)& theDef, const Standard_Integer i) { return theDef->AssociatedEntity(i); },
      Standard_False, isVisibleOnly, aComp);
    aResult = aComp;
  }
  else if (theStart->IsKind(STANDARD_TYPE(IGESBasic_Group)))
  {
    if (isBlanked)
      return TopoDS_Shape();
    const Handle(IGESBasic_Group) aGroup = Handle(IGESBasic_Group)::DownCast(theStart);
    if (aGroup->NbEntities() < 1)
    {
      SendFail(theStart, Message_Msg("XSTEP_202").Arg(theStart->FormNumber()));
      return TopoDS_Shape();
    }
    TopoDS_Compound aComp;
    const Standard_Boolean isMissing = transferMembers(
      aGroup, "Group item",
      [](const Handle(IGESBasic_Group)& theGroup, const Standard_Integer i) { return theGroup->Entity(i); },
      Standard_True, isVisibleOnly, aComp);
    if (isMissing)
      SendWarning(theStart, Message_Msg("IGES_1030").Arg(theStart->FormNumber()));
    aResult = aComp;
  }
  else
  {
    SendFail(theStart, Message_Msg("IGES_1001").Arg(theStart->FormNumber()));
    return TopoDS_Shape();
  }

  // Placement by the entity's own transformation.
  if (theStart->HasTransf())
  {
    SetEpsilon(1.e-4);
    gp_Trsf aT1;
    if (IGESData_ToolLocation::ConvertLocation(GetEpsilon(), theStart->CompoundLocation(), aT1, myUnitFactor))
    {
      if (isInstance)
      {
        aT1.SetTranslationPart(gp_Vec(aT1.TranslationPart() + anInstance.TranslationPart()));
        aT1.SetScaleFactor(aT1.ScaleFactor() * anInstance.ScaleFactor());
      }
      aResult.Move(TopLoc_Location(aT1));
    }
    else
      SendWarning(theStart, Message_Msg("IGES_1035"));
  }
  else if (isInstance)
    aResult.Move(TopLoc_Location(anInstance));
  return aResult;
}
