/*
 * Runs a configured sequence of shape operations on a shape and carries the resulting warnings
 * back to the transfer process. ProcessShape returns the processed shape and hands out its context
 * through theInfo. MergeTransferInfo takes that context after the results are bound, and looks for
 * the mapped item whose result matches the shape of each warning. The helpers above them resolve
 * parameter names and compare shapes.
 */
#include <XSAlgo_AlgoContainer.hxx>

#include <Interface_Static.hxx>
#include <ShapeProcess.hxx>
#include <ShapeProcess_Context.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <TransferBRep_ShapeListBinder.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTI(XSAlgo_AlgoContainer, MMgt_TShared)

namespace
{
// The value of the static parameter theName, or theName itself when no
// such parameter is registered.
std::string staticValue(const Standard_CString theName)
{
  // A null name gives an empty string. The value is returned as a copy, so it does not depend on
  // the parameter's own storage.
  if (theName == nullptr)
    return std::string();
  if (Interface_Static::IsPresent(theName))
    return Interface_Static::CVal(theName);
  return theName;
}

std::string resourcePath(const std::string& theName)
{
  // A name with a slash is taken as a path and left alone. Otherwise, with the directory "/res",
  // the name "abc" becomes "/res/abc".
  if (theName.find('/') != std::string::npos || !Interface_Static::IsPresent("xstep.resource.dir"))
    return theName;
  return std::string(Interface_Static::CVal("xstep.resource.dir")) + "/" + theName;
}

// Whether theWhole is theSub or holds it.
Standard_Boolean holds(const TopoDS_Shape& theWhole, const TopoDS_Shape& theSub, const Standard_Boolean theExact)
{
  if (theWhole.IsNull() || theSub.IsNull())
    return Standard_False;
  // IsPartner compares the underlying TShape only, so a shape still matches after a change of
  // location or orientation.
  if (theWhole.IsPartner(theSub))
    return Standard_True;
  // Shape types are ordered from compound down to vertex, so a greater type is a simpler one: a
  // face cannot hold a solid, and the exploration is skipped.
  if (theExact || theWhole.ShapeType() > theSub.ShapeType())
    return Standard_False;
  for (TopExp_Explorer anExp(theWhole, theSub.ShapeType()); anExp.More(); anExp.Next())
    if (anExp.Current().IsPartner(theSub))
      return Standard_True;
  return Standard_False;
}

// Applies holds to the result of either kind of shape binder. A null binder or one of another kind
// holds nothing.
Standard_Boolean resultHolds(const Handle(Transfer_Binder)& theBinder, const TopoDS_Shape& theSub,
                             const Standard_Boolean theExact)
{
  if (const Handle(TransferBRep_ShapeBinder) aOne = Handle(TransferBRep_ShapeBinder)::DownCast(theBinder))
    return holds(aOne->Result(), theSub, theExact);
  if (const Handle(TransferBRep_ShapeListBinder) aList = Handle(TransferBRep_ShapeListBinder)::DownCast(theBinder))
    for (Standard_Integer i = 1; i <= aList->NbShapes(); ++i)
      if (holds(aList->Shape(i), theSub, theExact))
        return Standard_True;
  return Standard_False;
}
} // namespace

void XSAlgo_AlgoContainer::PrepareForTransfer() const {}

TopoDS_Shape XSAlgo_AlgoContainer::ProcessShape(const TopoDS_Shape& theShape, const Standard_Real thePrec,
                                                const Standard_Real theMaxTol, const Standard_CString theResourceName,
                                                const Standard_CString theSequenceName,
                                                Handle(Standard_Transient)& theInfo,
                                                const Handle(Message_ProgressIndicator)&) const
{
  // Cleared first, so that an early return leaves no context and MergeTransferInfo then has
  // nothing to do.
  theInfo.Nullify();
  if (theShape.IsNull() || !TopExp_Explorer(theShape, TopAbs_FACE).More())
    return theShape;
  const Handle(ShapeProcess_Context) aContext = new ShapeProcess_Context();
  // Handed out before the resource file is loaded, so the warning about a failed load also reaches
  // the caller.
  theInfo                                     = aContext;
  aContext->SetShape(theShape);
  aContext->SetPrecision(thePrec);
  aContext->SetMaxTolerance(theMaxTol);
  const std::string aResource = staticValue(theResourceName);
  if (!aContext->LoadResourceFile(resourcePath(aResource)))
  {
    aContext->AddWarning(theShape, Message_Msg("ShapeProcess_1").Arg(aResource.c_str()));
    return theShape;
  }
  // A Standard_Failure becomes a warning on the whole shape, and the caller gets the shape the
  // context holds at that point. Other exceptions pass through.
  try
  {
    ShapeProcess::Perform(aContext, staticValue(theSequenceName));
  }
  catch (const Standard_Failure& aFailure)
  {
    const Standard_CString aText = aFailure.GetMessageString();
    aContext->AddWarning(theShape, Message_Msg("ShapeProcess_7").Arg(aText != nullptr ? aText : ""));
  }
  return aContext->Shape();
}

// Attaches each warning to one mapped item. Items numbered above theStartItem are the new ones;
// theStart may have been mapped before them and is then considered too.
void XSAlgo_AlgoContainer::MergeTransferInfo(const Handle(Transfer_TransientProcess)& theProcess,
                                             const Handle(Standard_Transient)&        theInfo,
                                             const Standard_Integer                   theStartItem,
                                             const Handle(Standard_Transient)&        theStart) const
{
  const Handle(ShapeProcess_Context) aContext = Handle(ShapeProcess_Context)::DownCast(theInfo);
  if (theProcess.IsNull() || aContext.IsNull())
    return;
  // The start mapped ahead counts as the first item of the translation.
  const Standard_Integer anAhead = theStart.IsNull() ? 0 : theProcess->MapIndex(theStart);
  // With theStartItem 5, a start numbered 3 gives aFirst 3. A start numbered 7 gives 0, because
  // the loops over the new items already cover it.
  const Standard_Integer aFirst  = anAhead > 0 && anAhead <= theStartItem ? anAhead : 0;
  const Standard_Integer aLast   = theProcess->NbMapped();
  // Past this test there is a new item or a start mapped ahead, so the fallback below has a valid
  // number.
  if (theStartItem >= aLast && aFirst == 0)
    return;
  for (const ShapeProcess_Context::Warning& aWarning : aContext->Warnings())
  {
    // The test on i comes first because MapItem throws for 0, the value of aFirst when no start
    // was mapped ahead.
    const auto aHolds = [&](const Standard_Integer i, const Standard_Boolean theExact) {
      return i > 0 && resultHolds(theProcess->MapItem(i), aWarning.Shape, theExact);
    };
    // An exact match, where the result itself is the warning's shape, is preferred to a result
    // that merely contains it. The start mapped ahead is tried first, then the new items in order.
    Standard_Integer aFound = aHolds(aFirst, Standard_True) ? aFirst : 0;
    for (Standard_Integer i = theStartItem + 1; i <= aLast && aFound == 0; ++i)
      if (aHolds(i, Standard_True))
        aFound = i;
    // Containing results are searched from the last item back, so of several the one mapped last
    // is taken. The start mapped ahead comes after all the new items in this pass.
    for (Standard_Integer i = aLast; i > theStartItem && aFound == 0; --i)
      if (aHolds(i, Standard_False))
        aFound = i;
    if (aFound == 0 && aHolds(aFirst, Standard_False))
      aFound = aFirst;
    // Without a match the warning is kept on the last new item, or on the start mapped ahead when
    // there is none: with theStartItem 5, aLast 8 gives item 8, while aLast 5 and aFirst 3 give
    // item 3.
    theProcess->SendWarning(theProcess->Mapped(aFound != 0 ? aFound : aLast > theStartItem ? aLast : aFirst),
                            aWarning.Message);
  }
}

void XSAlgo_AlgoContainer::MergeTransferInfo(const Handle(Transfer_FinderProcess)&,
                                             const Handle(Standard_Transient)&) const
{
}
