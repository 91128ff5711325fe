/*
 * Turns an IGES entity into a healed shape held by a binder. Transfer checks the entity and guards
 * against memory exhaustion, translate builds the geometry, Heal runs the shape processing, in
 * separate groups of parts where locations or sharing call for it, and regularity and tolerance
 * passes finish the shape. SetModel has to come first, as without an IGES model Transfer gives a
 * null result. A failed translation is reported on the entity, while running out of memory is
 * passed on to the caller once the shapes bound during the call are dropped.
 */
#include <IGESToBRep_Actor.hxx>

#include <BRepLib.hxx>
#include <IGESData_GlobalSection.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESToBRep.hxx>
#include <IGESToBRep_CurveAndSurface.hxx>
#include <Interface_Check.hxx>
#include <Interface_Static.hxx>
#include <Message_Msg.hxx>
#include <Message_ProgressSentry.hxx>
#include <ShapeExtend_Explorer.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <Standard_Failure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <XSAlgo.hxx>

#include <TopExp_Explorer.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <vector>

IMPLEMENT_STANDARD_RTTI(IGESToBRep_Actor, Transfer_ActorOfTransientProcess)

namespace
{
// The entities the actor translates, by type and form.
Standard_Boolean isTranslatable(const Handle(IGESData_IGESEntity)& theEnt)
{
  if (theEnt.IsNull())
    return Standard_False;
  if (IGESToBRep::IsCurveAndSurface(theEnt))
    return Standard_True;
  // Of type 402 only these four forms pass here, while 408 and 308 pass in any form. A 402 of form
  // 9 can still be accepted above, as a perforated plane.
  const Standard_Integer aType = theEnt->TypeNumber(), aForm = theEnt->FormNumber();
  if (aType == 402)
    return aForm == 1 || aForm == 7 || aForm == 14 || aForm == 15;
  return aType == 408 || aType == 308;
}

// Whether theLoc keeps lengths: tolerances mean the same in its frame and
// in the frame it places a shape in.
Standard_Boolean isRigid(const TopLoc_Location& theLoc)
{
  // The sign is dropped, so a mirror with factor -1 is rigid; a factor of 25.4 is off by 24.4 and
  // is not.
  return std::abs(std::abs(theLoc.Transformation().ScaleFactor()) - 1.0) <= 1.0e-9;
}

// The compounds of a shape and the shapes they hold, each distinct one
// (its TShape) once: how often it is held, and whether a location places it
// in a compound, or places a compound it lies in.
class PlacedParts
{
public:
  explicit PlacedParts(const TopoDS_Shape& theRoot)
  {
    // The whole shape has to be counted before anything is marked: that a part is held twice or
    // placed may show only at its last use.
    count(theRoot, 0);
    mark(theRoot, -1, 0);
  }

  // The parts held by no placed or repeated compound, unplaced and held
  // once themselves, as met.
  const std::vector<TopoDS_Shape>& Loose() const noexcept { return myLoose; }
  // The parts of each compound or part that a location places or that is
  // held more than once (a unit healed together: its parts lie in its own
  // frame), unlocated and each distinct one once, as met; a placed part
  // within a unit is a unit of its own.
  const std::vector<std::vector<TopoDS_Shape>>& Placed() const noexcept { return myUnits; }

private:
  // Compounds nest no deeper in a translated shape.
  static constexpr int THE_MAX_DEPTH = 64;

  struct Node
  {
    int              uses     = 0;
    Standard_Boolean isPlaced = Standard_False;
    Standard_Boolean isMarked = Standard_False;
  };

  void count(const TopoDS_Shape& theShape, const int theDepth)
  {
    Node& aNode = myNodes[theShape.TShape().get()];
    // A compound met again is not entered, so its members are counted per holder and not per path:
    // a compound held twice around one face has 2 uses, the face 1.
    if (++aNode.uses > 1 || theShape.ShapeType() != TopAbs_COMPOUND || theDepth > THE_MAX_DEPTH)
      return;
    for (TopoDS_Iterator anIt(theShape, Standard_True, Standard_False); anIt.More(); anIt.Next())
    {
      // Locations are not accumulated by this iterator, so this is the placement within the one
      // compound. A single placed use marks the part for all its uses.
      if (!anIt.Value().Location().IsIdentity())
        myNodes[anIt.Value().TShape().get()].isPlaced = Standard_True;
      count(anIt.Value(), theDepth + 1);
    }
  }

  // Sorts the parts by the unit they lie in. A root holding face F1, a placed compound of F2 and
  // F3, and F4 twice gives F1 as loose and the units F2, F3 and F4. theUnit is passed by value, so
  // a unit opened for one member does not carry over to its siblings.
  void mark(const TopoDS_Shape& theShape, int theUnit, const int theDepth)
  {
    Node& aNode = myNodes[theShape.TShape().get()];
    if (aNode.isMarked)
      return;
    aNode.isMarked = Standard_True;
    if (aNode.isPlaced || aNode.uses > 1)
    {
      theUnit = static_cast<int>(myUnits.size());
      // The unit can stay empty, when the compound holds only placed or repeated parts; healing it
      // then does nothing.
      myUnits.emplace_back();
    }
    // A compound past the depth limit is not opened and is kept as one part.
    if (theShape.ShapeType() == TopAbs_COMPOUND && theDepth <= THE_MAX_DEPTH)
    {
      for (TopoDS_Iterator anIt(theShape, Standard_True, Standard_False); anIt.More(); anIt.Next())
        mark(anIt.Value(), theUnit, theDepth + 1);
      return;
    }
    (theUnit < 0 ? myLoose : myUnits[static_cast<std::size_t>(theUnit)]).push_back(theShape.Located(TopLoc_Location()));
  }

  std::unordered_map<const TopoDS_TShape*, Node> myNodes;
  std::vector<TopoDS_Shape>                      myLoose;
  std::vector<std::vector<TopoDS_Shape>>         myUnits;
};

// The parts of the shapes theTP's roots have given so far, healed: each
// root's result and the compounds and parts it holds, by TShape.
std::unordered_set<const TopoDS_TShape*> healedParts(const Handle(Transfer_TransientProcess)& theTP)
{
  std::unordered_set<const TopoDS_TShape*> aParts;
  if (theTP.IsNull())
    return aParts;
  std::vector<std::pair<TopoDS_Shape, int>> aStack;
  for (Standard_Integer i = 1; i <= theTP->NbRoots(); ++i)
  {
    const TopoDS_Shape aRoot = TransferBRep::ShapeResult(theTP->RootItem(i));
    if (aRoot.IsNull())
      continue;
    aStack.assign(1, std::make_pair(aRoot, 0));
    while (!aStack.empty())
    {
      const std::pair<TopoDS_Shape, int> aTop = aStack.back();
      aStack.pop_back();
      // A TShape already in the set has been walked, so a shared compound is opened once. One at
      // the depth limit is recorded but not entered.
      if (!aParts.insert(aTop.first.TShape().get()).second || aTop.first.ShapeType() != TopAbs_COMPOUND
          || aTop.second >= 64)
        continue;
      for (TopoDS_Iterator anIt(aTop.first, Standard_False, Standard_False); anIt.More(); anIt.Next())
        aStack.emplace_back(anIt.Value(), aTop.second + 1);
    }
  }
  return aParts;
}

// theShape's compounds made again where a part of them was replaced, by
// TShape in theNew; theShape itself where nothing changed.
TopoDS_Shape withReplaced(const TopoDS_Shape&                                              theShape,
                          const std::unordered_map<const TopoDS_TShape*, TopoDS_Shape>& theNew, const int theDepth)
{
  const auto aFound = theNew.find(theShape.TShape().get());
  if (aFound != theNew.end())
  {
    // The replacement lies in the part's own frame, so each use puts its own location on it: a
    // part healed once and held at two places is replaced at both.
    TopoDS_Shape aNew = aFound->second.Located(theShape.Location());
    aNew.Orientation(TopAbs::Compose(aFound->second.Orientation(), theShape.Orientation()));
    return aNew;
  }
  if (theShape.ShapeType() != TopAbs_COMPOUND || theDepth > 64)
    return theShape;
  std::vector<TopoDS_Shape> aParts;
  Standard_Boolean          isChanged = Standard_False;
  for (TopoDS_Iterator anIt(theShape, Standard_False, Standard_False); anIt.More(); anIt.Next())
  {
    aParts.push_back(withReplaced(anIt.Value(), theNew, theDepth + 1));
    // IsEqual compares TShape, location and orientation, and a branch without replacements comes
    // back as it was, so only the compounds above a replaced part are rebuilt.
    isChanged = isChanged || !aParts.back().IsEqual(anIt.Value());
  }
  // Returning the same compound keeps its TShape, and with it the sharing with its other uses.
  if (!isChanged)
    return theShape;
  const TopoDS_Builder aB;
  TopoDS_Compound      aComp;
  aB.MakeCompound(aComp);
  for (const TopoDS_Shape& aPart : aParts)
    aB.Add(aComp, aPart);
  // The members were read without the compound's location and orientation, so both are put back
  // here. They are set after Add, which would otherwise re-express each part relative to them.
  aComp.Location(theShape.Location());
  aComp.Orientation(theShape.Orientation());
  return aComp;
}
} // namespace

IGESToBRep_Actor::IGESToBRep_Actor()
    : myContinuity(0)
    , myEps(1.e-4)
{}

void IGESToBRep_Actor::SetModel(const Handle(Interface_InterfaceModel)& theModel)
{
  myModel = theModel;
  const Handle(IGESData_IGESModel) anIGES = Handle(IGESData_IGESModel)::DownCast(theModel);
  if (!anIGES.IsNull())
    myEps = anIGES->GlobalSection().Resolution();
}

Standard_Boolean IGESToBRep_Actor::Recognize(const Handle(Standard_Transient)& theStart)
{
  return isTranslatable(Handle(IGESData_IGESEntity)::DownCast(theStart));
}

Handle(Transfer_Binder) IGESToBRep_Actor::Transfer(const Handle(Standard_Transient)&         theStart,
                                                   const Handle(Transfer_TransientProcess)& theTP)
{
  const Handle(IGESData_IGESModel)  aModel = Handle(IGESData_IGESModel)::DownCast(myModel);
  const Handle(IGESData_IGESEntity) anEnt  = Handle(IGESData_IGESEntity)::DownCast(theStart);
  if (aModel.IsNull() || anEnt.IsNull())
    return NullResult();
  const Standard_Boolean isFaulty = aModel->IsErrorEntity(aModel->Number(anEnt));
  if (isFaulty && Interface_Static::IVal("read.iges.faulty.entities") == 0)
  {
    FailNoShape(theTP, aModel, anEnt);
    return NullResult();
  }
  // Items ranked above this count were mapped during this call, which is how the handlers below
  // find what to drop.
  const Standard_Integer aNbBefore = theTP->NbMapped();
  try
  {
    return translate(anEnt, aModel, theTP);
  }
  catch (const Standard_OutOfMemory&)
  {
    ForgetShapeResults(theTP, aNbBefore, anEnt);
    throw;
  }
  catch (const std::bad_alloc&)
  {
    // The standard containers throw this type, which is not a Standard_Failure, so the handlers in
    // translate let it through and it needs its own one here.
    ForgetShapeResults(theTP, aNbBefore, anEnt);
    throw;
  }
}

void IGESToBRep_Actor::ForgetShapeResults(const Handle(Transfer_TransientProcess)& theTP,
                                          const Standard_Integer                   theStartItem,
                                          const Handle(Standard_Transient)&        theStart) noexcept
{
  const auto aForget = [](const Handle(Transfer_Binder)& theBinder) {
    const Handle(TransferBRep_ShapeBinder) aBinder = Handle(TransferBRep_ShapeBinder)::DownCast(theBinder);
    // The binder stays mapped and only its shape is emptied, so the ranks of the items do not
    // shift during the loop.
    if (!aBinder.IsNull())
      aBinder->SetResult(TopoDS_Shape());
  };
  for (Standard_Integer i = theStartItem + 1; i <= theTP->NbMapped(); ++i)
    aForget(theTP->MapItem(i));
  // The start entity may have been mapped before the call, with a rank the loop does not reach. If
  // the loop did reach it, emptying it again changes nothing.
  const Standard_Integer aStart = theStart.IsNull() ? 0 : theTP->MapIndex(theStart);
  if (aStart > 0)
    aForget(theTP->MapItem(aStart));
}

Handle(Transfer_Binder) IGESToBRep_Actor::translate(const Handle(IGESData_IGESEntity)&       theEnt,
                                                    const Handle(IGESData_IGESModel)&        theModel,
                                                    const Handle(Transfer_TransientProcess)& theTP)
{
  TopoDS_Shape aShape;
  if (isTranslatable(theEnt))
  {
    Message_ProgressSentry aSentry(theTP->GetProgress(), "Transfer stage", 0, 2, 1);
    const Handle(XSAlgo_AlgoContainer) anAlgo = XSAlgo::AlgoContainer();
    anAlgo->PrepareForTransfer();

    IGESToBRep_CurveAndSurface aCAS;
    aCAS.SetModel(theModel);
    aCAS.SetContinuity(myContinuity);
    aCAS.SetTransferProcess(theTP);
    // Mode 0 takes the resolution written in the file; any other mode takes the user's value.
    const Standard_Real anEps = Interface_Static::IVal("read.precision.mode") == 0
                                  ? theModel->GlobalSection().Resolution()
                                  : Interface_Static::RVal("read.precision.val");
    aCAS.SetModeApprox(Interface_Static::IVal("read.iges.bspline.approxd1.mode") >= 1);
    aCAS.SetSurfaceCurve(Interface_Static::IVal("read.surfacecurve.mode"));
    // A precision of 1.e-8 or less is not used: the translator keeps its own setting, and myEps
    // stays as SetModel or an earlier entity left it.
    if (anEps > 1.e-8)
    {
      aCAS.SetEpsGeom(anEps);
      // The precision is scaled by the unit factor because healing works on the converted shape:
      // 0.001 with a factor of 25.4 gives 0.0254.
      myEps = anEps * aCAS.GetUnitFactor();
    }
    // Taken before the translation, so that Heal can tell the items it maps from those of earlier
    // entities.
    const Standard_Integer aNbMapped = theTP->NbMapped();
    try
    {
      aShape = aCAS.TransferGeometry(theEnt);
    }
    catch (const Standard_OutOfMemory&)
    {
      throw; // out of memory: the caller's failure, never a fallback
    }
    catch (const Standard_Failure&)
    {
      // Goes on with a null shape instead of returning, so that a missing result is reported in
      // one place, by FailNoShape below.
      aShape.Nullify();
    }
    aSentry.Next();

    aShape = Heal(aShape, myEps, aCAS.GetMaxTol(), theTP, aNbMapped, theEnt);
  }

  // ShapeType looks into the compound and answers TopAbs_SHAPE for an empty one, which has nothing
  // for these two passes to work on. Such a compound is still not null and is bound as the result.
  if (!aShape.IsNull() && ShapeExtend_Explorer().ShapeType(aShape, Standard_True) != TopAbs_SHAPE)
  {
    EncodeRegularity(aShape);
    LimitTolerance(aShape, myEps);
  }
  if (aShape.IsNull())
  {
    FailNoShape(theTP, theModel, theEnt);
    return NullResult();
  }
  return new TransferBRep_ShapeBinder(aShape);
}

void IGESToBRep_Actor::FailNoShape(const Handle(Transfer_TransientProcess)& theTP,
                                   const Handle(IGESData_IGESModel)&         theModel,
                                   const Handle(IGESData_IGESEntity)&        theEnt)
{
  if (theTP.IsNull() || theEnt.IsNull())
    return;
  const Handle(Interface_Check) aCheck = theTP->Check(theEnt);
  // A failure recorded during the translation is kept as the only one, without a general message
  // on top.
  if (!aCheck.IsNull() && aCheck->HasFailed())
    return;
  const Standard_Integer aNum = theModel.IsNull() ? 0 : theModel->Number(theEnt);
  // An entity that was read with errors gets the count of its read failures and the text of the
  // first. If its check holds none, the general message with type and form is sent instead.
  if (aNum > 0 && theModel->IsErrorEntity(aNum))
  {
    const Handle(Interface_Check) aRead = theModel->Check(aNum);
    if (!aRead.IsNull() && aRead->NbFails() > 0)
    {
      theTP->SendFail(theEnt, Message_Msg("IGES_1016").Arg(aRead->NbFails()).Arg(aRead->CFail(1, Standard_True)));
      return;
    }
  }
  theTP->SendFail(theEnt, Message_Msg("IGES_1017").Arg(theEnt->TypeNumber()).Arg(theEnt->FormNumber()));
}

// Chooses the frame to heal in. A shape without placed or repeated parts is processed whole, in
// its own frame, and moved to its location afterwards; otherwise each group of parts is healed by
// itself and the compounds are rebuilt around the results. A shape that an earlier root gave is
// returned as it is, and one whose location scales is processed as placed.
TopoDS_Shape IGESToBRep_Actor::Heal(const TopoDS_Shape& theShape, const Standard_Real thePrecision,
                                    const Standard_Real theMaxTolerance, const Handle(Transfer_TransientProcess)& theTP,
                                    const Standard_Integer theStartItem, const Handle(Standard_Transient)& theStart)
{
  const Handle(XSAlgo_AlgoContainer) anAlgo = XSAlgo::AlgoContainer();
  const Handle(Message_ProgressIndicator) aProgress = theTP.IsNull() ? Handle(Message_ProgressIndicator)() : theTP->GetProgress();
  const auto aHeal = [&](const TopoDS_Shape& thePart) {
    Handle(Standard_Transient) anInfo;
    const TopoDS_Shape         aHealed = anAlgo->ProcessShape(thePart, thePrecision, theMaxTolerance,
                                                      "read.iges.resource.name", "read.iges.sequence", anInfo, aProgress);
    // Each processing call yields its own info, so it is merged part by part; one merge at the end
    // would carry the last part's changes only.
    if (!theTP.IsNull())
      anAlgo->MergeTransferInfo(theTP, anInfo, theStartItem, theStart);
    return aHealed;
  };
  // Nothing to heal without a face (the processing leaves such a shape).
  if (theShape.IsNull() || !TopExp_Explorer(theShape, TopAbs_FACE).More())
    return aHeal(theShape);
  const TopLoc_Location aLoc  = theShape.Location();
  const TopoDS_Shape    anOwn = theShape.Located(TopLoc_Location());
  const PlacedParts     aParts(anOwn);
  // Tested before healedParts, which walks the results of all roots, so the plain case does not
  // pay for that walk.
  if (aLoc.IsIdentity() && aParts.Placed().empty())
    return aHeal(anOwn);
  // A placement of what an earlier root gave (a definition placed again)
  // is healed already, in the frame of the first.
  const std::unordered_set<const TopoDS_TShape*> aHealed = healedParts(theTP);
  const auto isHealed = [&aHealed](const TopoDS_Shape& thePart) { return aHealed.count(thePart.TShape().get()) > 0; };
  // The test goes by TShape, so it holds whatever location this use has, and theShape goes back
  // with its location untouched.
  if (isHealed(anOwn))
    return theShape;
  // Under a scale of 25.4, a tolerance of 0.001 in the shape's own frame becomes 0.0254 where it
  // is placed, so the precision would not mean the same in both frames.
  if (!isRigid(aLoc))
    return aHeal(theShape);
  if (aParts.Placed().empty())
    return aHeal(anOwn).Moved(aLoc);

  std::unordered_map<const TopoDS_TShape*, TopoDS_Shape> aNew;
  const auto aKeep = [&aNew](const TopoDS_Shape& thePart, const TopoDS_Shape& theHealed) {
    // Only real changes are recorded: a part that comes back null or equal has no entry, and
    // withReplaced then keeps the original.
    if (!theHealed.IsNull() && !theHealed.IsEqual(thePart))
      aNew[thePart.TShape().get()] = theHealed;
  };
  // The parts of a unit not healed yet, together: faces of one compound
  // may share edges.
  const auto aHealTogether = [&](const std::vector<TopoDS_Shape>& theParts) {
    std::vector<TopoDS_Shape> aToHeal;
    for (const TopoDS_Shape& aPart : theParts)
      if (!isHealed(aPart))
        aToHeal.push_back(aPart);
    // A single part is processed directly, so its result needs no unwrapping from a compound.
    if (aToHeal.size() == 1)
      aKeep(aToHeal.front(), aHeal(aToHeal.front()));
    if (aToHeal.size() < 2)
      return;
    const TopoDS_Builder aB;
    TopoDS_Compound      aWhole;
    aB.MakeCompound(aWhole);
    for (const TopoDS_Shape& aPart : aToHeal)
      aB.Add(aWhole, aPart);
    const TopoDS_Shape aHealedWhole = aHeal(aWhole);
    // An unchanged result has nothing to record, and one that is no longer a compound cannot be
    // matched to the parts, which then stay as they were.
    if (aHealedWhole.IsEqual(aWhole) || aHealedWhole.IsNull() || aHealedWhole.ShapeType() != TopAbs_COMPOUND)
      return;
    // Results and parts are paired by position, so the second member of the healed compound
    // replaces the second part. The loop ends with the shorter of the two.
    std::size_t i = 0;
    for (TopoDS_Iterator anIt(aHealedWhole, Standard_False, Standard_False); anIt.More() && i < aToHeal.size();
         anIt.Next(), ++i)
      aKeep(aToHeal[i], anIt.Value());
  };
  aHealTogether(aParts.Loose());
  for (const std::vector<TopoDS_Shape>& aUnit : aParts.Placed())
    aHealTogether(aUnit);
  // Done once after all groups, so a compound with changed parts from several units is rebuilt
  // with all of them together.
  return withReplaced(anOwn, aNew, 0).Moved(aLoc);
}

Standard_Boolean IGESToBRep_Actor::EncodeRegularity(const TopoDS_Shape& theShape)
{
  const Standard_Real anAngle = Interface_Static::RVal("read.encoderegularity.angle");
  // An angle of 0 or less switches the pass off, which counts as success.
  if (theShape.IsNull() || anAngle <= 0.0)
    return Standard_True;
  try
  {
    BRepLib::EncodeRegularity(theShape, anAngle);
  }
  catch (const Standard_OutOfMemory&)
  {
    throw; // out of memory: the caller's failure, never a fallback
  }
  catch (const Standard_Failure&)
  {
    // translate does not look at this answer, so a failure here does not cost the entity its
    // shape.
    return Standard_False;
  }
  return Standard_True;
}

void IGESToBRep_Actor::LimitTolerance(const TopoDS_Shape& theShape, const Standard_Real theTolerance)
{
  if (Interface_Static::IVal("read.maxprecision.mode") != 1)
    return;
  // There is no lower limit, and the cap is the larger of the two values: a working precision of
  // 0.0254 with a parameter of 0.01 caps at 0.0254, so no tolerance is forced below the precision
  // used for healing.
  ShapeFix_ShapeTolerance().LimitTolerance(theShape, 0.0,
                                           std::max(theTolerance, Interface_Static::RVal("read.maxprecision.val")),
                                           TopAbs_SHAPE);
}
