/*
 * Records which entity each IGES entity depends on, and composes locations along such chains into
 * a single transformation. Two arrays indexed by entity number hold the parent found by reference
 * and the parent found by associativity: 0 stands for none, -1 for several. The constructor fills
 * them through Load, and the setters can add to them afterwards. Parent queries pass through
 * checkedNumber, which raises an error when the dependence is not unique. The static methods at
 * the end use none of this state: they convert a matrix or follow links held by the entities
 * themselves.
 */
#include <IGESData_ToolLocation.hxx>

#include <IGESData_GeneralModule.hxx>
#include <IGESData_SingleParentEntity.hxx>
#include <IGESData_TransfEntity.hxx>
#include <Standard_DomainError.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

IMPLEMENT_STANDARD_RTTI(IGESData_ToolLocation, MMgt_TShared)

IGESData_ToolLocation::IGESData_ToolLocation(const Handle(IGESData_IGESModel)& theModel,
                                             const Handle(IGESData_Protocol)&  theProtocol)
    : myModel(theModel),
      myPrec(0.00001),
      myLib(theProtocol),
      myRefs(0, theModel.IsNull() ? 0 : theModel->NbEntities()),
      myAssocs(0, theModel.IsNull() ? 0 : theModel->NbEntities())
{
  // Zeroes must be in place before Load, because setParent reads the former value. Index 0 exists
  // only to keep the bounds valid for a null or empty model. The sizes are fixed here, so the
  // model must not gain entities while the tool is in use.
  myRefs.Init(0);
  myAssocs.Init(0);
  Load();
}

void IGESData_ToolLocation::Load()
{
  if (myModel.IsNull())
    return;
  const Standard_Integer aNb = myModel->NbEntities();
  for (Standard_Integer i = 1; i <= aNb; ++i)
  {
    const Handle(IGESData_IGESEntity) anEnt = myModel->Entity(i);
    if (anEnt.IsNull() || anEnt->IsKind(STANDARD_TYPE(IGESData_TransfEntity)))
      continue;
    // Tested before the type number, so a 402 entity that is also a single parent still gets its
    // children recorded, by associativity.
    const Handle(IGESData_SingleParentEntity) aSP = Handle(IGESData_SingleParentEntity)::DownCast(anEnt);
    if (!aSP.IsNull())
    {
      const Handle(IGESData_IGESEntity) aParent = aSP->SingleParent();
      const Standard_Integer            aNbCh   = aSP->NbChildren();
      for (Standard_Integer j = 1; j <= aNbCh; ++j)
        SetParentAssoc(aParent, aSP->Child(j));
      continue;
    }
    // Other 402 entities are skipped, otherwise the entities they share would be recorded as
    // depending on them by reference.
    if (anEnt->TypeNumber() == 402)
      continue;
    SetOwnAsDependent(anEnt);
  }
}

void IGESData_ToolLocation::SetPrecision(const Standard_Real thePrec)
{
  myPrec = thePrec;
}

// Keeps one parent per child in the given array. With child 7, parent 3 stores 3, parent 3 again
// changes nothing, and parent 5 stores -1. That mark then stays whatever parent follows, since
// parent numbers are positive. Pairs with an entity not numbered in the model are ignored.
void IGESData_ToolLocation::setParent(TColStd_Array1OfInteger&           theArray,
                                      const Handle(IGESData_IGESEntity)& theParent,
                                      const Handle(IGESData_IGESEntity)& theChild)
{
  const Standard_Integer aParent = myModel.IsNull() ? 0 : myModel->Number(theParent);
  const Standard_Integer aChild  = myModel.IsNull() ? 0 : myModel->Number(theChild);
  if (aParent <= 0 || aChild <= 0)
    return;
  const Standard_Integer aFormer = theArray.Value(aChild);
  if (aFormer == 0)
    theArray.SetValue(aChild, aParent);
  else if (aFormer != aParent)
    theArray.SetValue(aChild, -1);
}

void IGESData_ToolLocation::SetReference(const Handle(IGESData_IGESEntity)& theParent,
                                         const Handle(IGESData_IGESEntity)& theChild)
{
  setParent(myRefs, theParent, theChild);
}

void IGESData_ToolLocation::SetParentAssoc(const Handle(IGESData_IGESEntity)& theParent,
                                           const Handle(IGESData_IGESEntity)& theChild)
{
  setParent(myAssocs, theParent, theChild);
}

// Clears both records of the child, including a -1 mark, which the setters cannot undo. Records in
// which this entity is the parent are kept.
void IGESData_ToolLocation::ResetDependences(const Handle(IGESData_IGESEntity)& theChild)
{
  const Standard_Integer aChild = myModel.IsNull() ? 0 : myModel->Number(theChild);
  if (aChild <= 0)
    return;
  myRefs.SetValue(aChild, 0);
  myAssocs.SetValue(aChild, 0);
}

// Asks the general module selected for the entity to list what it shares as its own, and records
// each item as a reference. If no suitable module is found, nothing is recorded.
void IGESData_ToolLocation::SetOwnAsDependent(const Handle(IGESData_IGESEntity)& theEnt)
{
  Handle(Interface_GeneralModule) aModule;
  Standard_Integer                aCase = 0;
  if (!myLib.Select(theEnt, aModule, aCase))
    return;
  const Handle(IGESData_GeneralModule) anIGESModule = Handle(IGESData_GeneralModule)::DownCast(aModule);
  if (anIGESModule.IsNull())
    return;
  Interface_EntityIterator anIter;
  anIGESModule->OwnSharedCase(aCase, theEnt, anIter);
  for (anIter.Start(); anIter.More(); anIter.Next())
    SetReference(theEnt, Handle(IGESData_IGESEntity)::DownCast(anIter.Value()));
}

Standard_Boolean IGESData_ToolLocation::IsTransf(const Handle(IGESData_IGESEntity)& theEnt) const
{
  return !theEnt.IsNull() && theEnt->IsKind(STANDARD_TYPE(IGESData_TransfEntity));
}

Standard_Boolean IGESData_ToolLocation::IsAssociativity(const Handle(IGESData_IGESEntity)& theEnt) const
{
  return !theEnt.IsNull() && theEnt->TypeNumber() == 402;
}

Standard_Boolean IGESData_ToolLocation::HasTransf(const Handle(IGESData_IGESEntity)& theEnt) const
{
  return !theEnt.IsNull() && theEnt->HasTransf();
}

gp_GTrsf IGESData_ToolLocation::ExplicitLocation(const Handle(IGESData_IGESEntity)& theEnt) const
{
  return theEnt.IsNull() ? gp_GTrsf() : theEnt->Location();
}

// Answers without raising, so it can be called ahead of the parent queries. A parent in both
// arrays counts as ambiguous even when it is the same one: reference 4 with associativity 4 gives
// true.
Standard_Boolean IGESData_ToolLocation::IsAmbiguous(const Handle(IGESData_IGESEntity)& theEnt) const
{
  const Standard_Integer aNum = myModel.IsNull() ? 0 : myModel->Number(theEnt);
  if (aNum <= 0)
    return Standard_False;
  const Standard_Integer aRef = myRefs.Value(aNum), anAssoc = myAssocs.Value(aNum);
  return aRef < 0 || anAssoc < 0 || (aRef != 0 && anAssoc != 0);
}

// Returns 0 for an entity outside the model. After a positive result, neither record is negative
// and at most one is non-zero, which the callers rely on.
Standard_Integer IGESData_ToolLocation::checkedNumber(const Handle(IGESData_IGESEntity)& theEnt,
                                                      const Standard_CString             theWhat) const
{
  const Standard_Integer aNum = myModel.IsNull() ? 0 : myModel->Number(theEnt);
  if (aNum <= 0)
    return 0;
  const Standard_Integer aRef = myRefs.Value(aNum), anAssoc = myAssocs.Value(aNum);
  if (aRef < 0 || anAssoc < 0 || (aRef != 0 && anAssoc != 0))
    Standard_DomainError::Raise(theWhat);
  return aNum;
}

Standard_Boolean IGESData_ToolLocation::HasParent(const Handle(IGESData_IGESEntity)& theEnt) const
{
  const Standard_Integer aNum = checkedNumber(theEnt, "IGESData_ToolLocation : HasParent");
  return aNum > 0 && (myRefs.Value(aNum) != 0 || myAssocs.Value(aNum) != 0);
}

Handle(IGESData_IGESEntity) IGESData_ToolLocation::Parent(const Handle(IGESData_IGESEntity)& theEnt) const
{
  const Standard_Integer aNum = checkedNumber(theEnt, "IGESData_ToolLocation : Parent");
  if (aNum <= 0)
    return Handle(IGESData_IGESEntity)();
  // At most one of the two records is set here, so the order of the test does not favour either
  // kind.
  const Standard_Integer aParent = myRefs.Value(aNum) != 0 ? myRefs.Value(aNum) : myAssocs.Value(aNum);
  return aParent > 0 ? myModel->Entity(aParent) : Handle(IGESData_IGESEntity)();
}

Standard_Boolean IGESData_ToolLocation::HasParentByAssociativity(const Handle(IGESData_IGESEntity)& theEnt) const
{
  const Standard_Integer aNum = checkedNumber(theEnt, "IGESData_ToolLocation : HasParentByAssociativity");
  return aNum > 0 && myAssocs.Value(aNum) != 0;
}

gp_GTrsf IGESData_ToolLocation::ParentLocation(const Handle(IGESData_IGESEntity)& theEnt) const
{
  const Handle(IGESData_IGESEntity) aParent = Parent(theEnt);
  return aParent.IsNull() ? gp_GTrsf() : EffectiveLocation(aParent);
}

// Raises through Parent if the entity or an ancestor reached by the walk has an ambiguous
// dependence.
gp_GTrsf IGESData_ToolLocation::EffectiveLocation(const Handle(IGESData_IGESEntity)& theEnt) const
{
  if (theEnt.IsNull())
    return gp_GTrsf();
  // The chain of parents, walked outwards; a parent met again closes a
  // cycle and ends the chain.
  gp_GTrsf                          aLoc = theEnt->Location();
  std::vector<const IGESData_IGESEntity*> aVisited{theEnt.get()};
  for (Handle(IGESData_IGESEntity) aParent = Parent(theEnt); !aParent.IsNull(); aParent = Parent(aParent))
  {
    bool isSeen = false;
    for (const IGESData_IGESEntity* aSeen : aVisited)
      isSeen = isSeen || aSeen == aParent.get();
    if (isSeen)
      break;
    aVisited.push_back(aParent.get());
    // Multiplying on the left applies the parent's location after those nearer the entity. For A
    // in B in C the result is C * B * A.
    aLoc.PreMultiply(aParent->Location());
  }
  return aLoc;
}

Standard_Boolean IGESData_ToolLocation::AnalyseLocation(const gp_GTrsf& theLoc, gp_Trsf& theResult) const
{
  return ConvertLocation(myPrec, theLoc, theResult, 1.0);
}

// Accepts only a uniform scale with perpendicular axes, mirrored or not. On failure theResult is
// left as identity. theUnit multiplies the translation alone, so (1, 2, 3) with unit 10 becomes
// (10, 20, 30) while the scale is unchanged.
Standard_Boolean IGESData_ToolLocation::ConvertLocation(const Standard_Real thePrec,
                                                        const gp_GTrsf&     theLoc,
                                                        gp_Trsf&            theResult,
                                                        const Standard_Real theUnit)
{
  theResult = gp_Trsf();
  gp_XYZ aRows[3];
  Standard_Real aLengths[3];
  for (Standard_Integer i = 0; i < 3; ++i)
  {
    aRows[i]     = gp_XYZ(theLoc.Value(i + 1, 1), theLoc.Value(i + 1, 2), theLoc.Value(i + 1, 3));
    aLengths[i]  = aRows[i].Modulus();
    // Rejects null rows, which also protects the division by the length below.
    if (aLengths[i] < thePrec)
      return Standard_False;
  }
  const Standard_Real aMean = (aLengths[0] + aLengths[1] + aLengths[2]) / 3.0;
  // The tolerance is relative to the mean: at precision 0.00001 and mean 2, a row may deviate by
  // 0.00002.
  for (const Standard_Real aLength : aLengths)
    if (std::abs(aLength - aMean) > thePrec * aMean)
      return Standard_False;
  for (Standard_Integer i = 0; i < 3; ++i)
    aRows[i].Divide(aLengths[i]);
  // The rows now have unit length, so these products are cosines and the test does not depend on
  // the scale.
  if (std::abs(aRows[0].Dot(aRows[1])) > thePrec || std::abs(aRows[1].Dot(aRows[2])) > thePrec
      || std::abs(aRows[2].Dot(aRows[0])) > thePrec)
    return Standard_False;

  gp_Trsf aResult;
  // The scale goes in first because SetScale overwrites the translation. A mean within the
  // precision of 1 is treated as no scale.
  if (std::abs(aMean - 1.0) > thePrec)
    aResult.SetScale(gp_Pnt(0.0, 0.0, 0.0), aMean);
  gp_XYZ aTranslation = theLoc.TranslationPart();
  if (theUnit != 1.0)
    aTranslation.Multiply(theUnit);
  if (aTranslation.X() != 0.0 || aTranslation.Y() != 0.0 || aTranslation.Z() != 0.0)
    aResult.SetTranslationPart(gp_Vec(aTranslation));
  // The comparison is exact, so even a tiny rotation goes through the general path below instead
  // of being dropped.
  if (aRows[0].X() == 1.0 && aRows[0].Y() == 0.0 && aRows[0].Z() == 0.0 && aRows[1].X() == 0.0
      && aRows[1].Y() == 1.0 && aRows[1].Z() == 0.0 && aRows[2].X() == 0.0 && aRows[2].Y() == 0.0
      && aRows[2].Z() == 1.0)
  {
    theResult = aResult;
    return Standard_True;
  }
  // SetTransformation puts the frame's axes in the rows of its matrix, which is why rows, not
  // columns, are used here.
  gp_Ax3 aFrame(gp_Pnt(0.0, 0.0, 0.0), gp_Dir(aRows[2]), gp_Dir(aRows[0]));
  // The frame starts right-handed. For a mirror with rows (1,0,0), (0,1,0), (0,0,-1), the third
  // crossed with the first gives (0,-1,0), whose product with the second is -1, so Y is reversed
  // to match.
  if (aRows[2].Crossed(aRows[0]).Dot(aRows[1]) < 0.0)
    aFrame.YReverse();
  gp_Trsf aRotation;
  aRotation.SetTransformation(aFrame);
  aResult.Multiply(aRotation);
  theResult = aResult;
  return Standard_True;
}

// Returns null when the chain ends normally, or the entity that closes a cycle. theLoc then holds
// each transformation met once: for T1 to T2 and back to T1, it is T2 * T1 and T1 is returned.
Handle(IGESData_IGESEntity) IGESData_ToolLocation::TransfChain(const IGESData_IGESEntity& theEnt, gp_GTrsf& theLoc)
{
  theLoc = gp_GTrsf();
  Handle(IGESData_TransfEntity) aTransf = theEnt.Transf();
  if (aTransf.IsNull())
    return Handle(IGESData_IGESEntity)();
  theLoc = aTransf->Value();
  // Chains are short: the transformations seen are searched in a list.
  std::vector<const IGESData_IGESEntity*> aSeen;
  while (aTransf->HasTransf())
  {
    aSeen.push_back(aTransf.get());
    aTransf = aTransf->Transf();
    if (aTransf.IsNull())
      break;
    if (aTransf.get() == &theEnt || std::find(aSeen.begin(), aSeen.end(), aTransf.get()) != aSeen.end())
      return aTransf;
    theLoc.PreMultiply(aTransf->Value());
  }
  return Handle(IGESData_IGESEntity)();
}

// Unlike TransfChain, this does not reset theLoc: parent locations are multiplied onto the value
// passed in, so the caller must initialise it. The walk ends at an entity without exactly one
// parent, and returns the repeated entity if there is a cycle.
Handle(IGESData_IGESEntity) IGESData_ToolLocation::ParentChain(const IGESData_IGESEntity& theEnt, gp_GTrsf& theLoc)
{
  if (!theEnt.HasOneParent())
    return Handle(IGESData_IGESEntity)();
  std::unordered_set<const IGESData_IGESEntity*> aSeen;
  aSeen.insert(&theEnt);
  for (const IGESData_IGESEntity* aCurrent = &theEnt; aCurrent->HasOneParent();)
  {
    const Handle(IGESData_IGESEntity) aParent = aCurrent->UniqueParent();
    if (aParent.IsNull())
      break;
    // A failed insertion means the parent was already met. Testing before the multiplication keeps
    // its location from being applied twice.
    if (!aSeen.insert(aParent.get()).second)
      return aParent;
    theLoc.PreMultiply(aParent->Location());
    aCurrent = aParent.get();
  }
  return Handle(IGESData_IGESEntity)();
}
