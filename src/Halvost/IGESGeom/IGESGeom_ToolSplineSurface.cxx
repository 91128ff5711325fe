/*
 * Handles a parametric spline surface: a grid of U by V patches, each with 16 coefficients for X,
 * Y and Z, plus the break points in both directions. The file layout has one further patch after
 * each row and one further row at the end; the reader steps over them and the writer fills them
 * with zeros, so both must agree on these sizes. ReadOwnParams proves both segment counts with
 * neededParams before it allocates anything. Coefficients are kept as grids of handles to 16-value
 * arrays, so copyGrid has to duplicate the arrays and not just the grid.
 */
#include <IGESGeom_ToolSplineSurface.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <Message_Msg.hxx>

namespace
{
// The parameters a surface of theNbU x theNbV patches needs before its last
// Z list, which may be cut short (it is completed with zeros): the break
// points, the patches and the further patch after each row but the last.
long long neededParams(const long long theNbU, const long long theNbV)
{
  // For 2 x 3 patches: 3 + 4 break points, 288 coefficients, 48 for the further patch after the
  // first row, less the 16 of the last Z list, which makes 327. For 1 x 1 it is 2 + 2 + 48 + 0 -
  // 16 = 36. The arguments are long long so that the products are not computed in int.
  return (theNbU + 1) + (theNbV + 1) + 48 * theNbU * theNbV + 48 * (theNbU - 1) - 16;
}

// Reads a break-point list of theNb values (0.0 for a bad one); sends theKey
// when a value is not a real.
Handle(TColStd_HArray1OfReal)
readBreaks(IGESData_ParamReader& thePR, const Standard_Integer theNb, const Standard_CString theKey)
{
  // Prefilled with 0.0 and indexed from 1; the list is returned even when some values failed.
  Handle(TColStd_HArray1OfReal) aList = new TColStd_HArray1OfReal(1, theNb, 0.0);
  if (!IGESGeom_ToolSupport::ReadEachReal(thePR, aList))
    thePR.SendFail(Message_Msg(theKey));
  return aList;
}

// The 16 coefficients at the current parameter, each at its own place; a
// bad value is 0.0.  Returns false when one was bad.
Standard_Boolean readPatch(IGESData_ParamReader& thePR, Handle(TColStd_HArray1OfReal)& thePatch)
{
  // A new array each time is essential: the caller puts the handle into a grid and then uses the
  // same variable for the next axis, which would otherwise overwrite the coefficients just stored.
  thePatch = new TColStd_HArray1OfReal(1, 16, 0.0);
  return IGESGeom_ToolSupport::ReadEachReal(thePR, thePatch);
}

// The three axes share one message text, with the axis letter filled in as its argument.
void sendCoefficientFail(IGESData_ParamReader& thePR, const Standard_CString theAxis)
{
  Message_Msg aMsg("XSTEP_147");
  aMsg.Arg(theAxis);
  thePR.SendFail(aMsg);
}

// A new grid of the same shape holding duplicates of the 16-value arrays.
Handle(IGESBasic_HArray2OfHArray1OfReal) copyGrid(const Handle(IGESBasic_HArray2OfHArray1OfReal)& theGrid)
{
  // A surface without patches has null grids, and its copy gets null grids too.
  if (theGrid.IsNull())
    return theGrid;
  Handle(IGESBasic_HArray2OfHArray1OfReal) aCopy = new IGESBasic_HArray2OfHArray1OfReal(
      theGrid->LowerRow(), theGrid->UpperRow(), theGrid->LowerCol(), theGrid->UpperCol());
  for (Standard_Integer i = theGrid->LowerRow(); i <= theGrid->UpperRow(); ++i)
    for (Standard_Integer j = theGrid->LowerCol(); j <= theGrid->UpperCol(); ++j)
      aCopy->SetValue(i, j, IGESData_ToolHelpers::CopyValues(theGrid->Value(i, j)));
  return aCopy;
}

// Indexed by the boundary type minus 1, for types 1 to 6; OwnDump tests the range before using it.
const Standard_CString THE_TYPES[] = {
    "  (Linear)", "  (Quadratic)", "  (Cubic)", "  (Wilson-Fowler)", "  (Modified Wison-Fowler)", "  (B-Spline)"};
} // namespace

void IGESGeom_ToolSplineSurface::ReadOwnParams(const Handle(IGESGeom_SplineSurface)& theEnt,
                                               const Handle(IGESData_IGESReaderData)&,
                                               IGESData_ParamReader& thePR) const
{
  Standard_Integer aBoundaryType = 0, aPatchType = 0, aNbU = 0, aNbV = 0;
  if (!thePR.ReadInteger(thePR.Current(), aBoundaryType))
    thePR.SendFail(Message_Msg("XSTEP_140"));
  if (!thePR.ReadInteger(thePR.Current(), aPatchType))
    thePR.SendFail(Message_Msg("XSTEP_278"));
  // Both counts are read before either is judged, so a bad U count does not keep the reader from
  // reaching the V count.
  const Standard_Boolean aReadU = thePR.ReadInteger(thePR.Current(), aNbU);
  const Standard_Boolean aReadV = thePR.ReadInteger(thePR.Current(), aNbV);
  // Each count must be at least 1 and its patches must lie within the
  // entity: the U count with one V segment, the V count with the U count.
  const Standard_Boolean anOkU = aReadU && aNbU >= 1 && IGESGeom_ToolSupport::Fits(thePR, neededParams(aNbU, 1));
  const Standard_Boolean anOkV =
      aReadV && aNbV >= 1 && IGESGeom_ToolSupport::Fits(thePR, neededParams(anOkU ? aNbU : 1, aNbV));
  // The counts are reported separately. When U is bad, V is tested as if there were one U segment,
  // so a U of 0 with a V of 2 that fits gives XSTEP_141 alone.
  if (!anOkU)
    thePR.SendFail(Message_Msg("XSTEP_141"));
  if (!anOkV)
    thePR.SendFail(Message_Msg("XSTEP_142"));

  Handle(TColStd_HArray1OfReal)            aUBreaks, aVBreaks;
  Handle(IGESBasic_HArray2OfHArray1OfReal) aXCoeffs, aYCoeffs, aZCoeffs;
  // One bad count is enough to give up on the patches; Init then receives null break points and
  // null grids.
  if (!anOkU || !anOkV)
    IGESData_ToolHelpers::LosePlace(thePR); // the patches cannot be located
  else
  {
    aUBreaks = readBreaks(thePR, aNbU + 1, "XSTEP_143");
    aVBreaks = readBreaks(thePR, aNbV + 1, "XSTEP_144");
    aXCoeffs = new IGESBasic_HArray2OfHArray1OfReal(1, aNbU, 1, aNbV);
    aYCoeffs = new IGESBasic_HArray2OfHArray1OfReal(1, aNbU, 1, aNbV);
    aZCoeffs = new IGESBasic_HArray2OfHArray1OfReal(1, aNbU, 1, aNbV);
    // V varies fastest, and each patch stores its X, Y and Z lists one after the other, so the
    // order of these loops and readings is the file order.
    for (Standard_Integer i = 1; i <= aNbU; ++i)
    {
      for (Standard_Integer j = 1; j <= aNbV; ++j)
      {
        Handle(TColStd_HArray1OfReal) aPatch;
        if (!readPatch(thePR, aPatch))
          sendCoefficientFail(thePR, "X");
        aXCoeffs->SetValue(i, j, aPatch);
        if (!readPatch(thePR, aPatch))
          sendCoefficientFail(thePR, "Y");
        aYCoeffs->SetValue(i, j, aPatch);
        if (!readPatch(thePR, aPatch))
        {
          // Only the final Z list gets the lenient treatment, because neededParams leaves just
          // those 16 values out of its minimum; a bad value elsewhere is a plain fail.
          if (i < aNbU || j < aNbV)
            sendCoefficientFail(thePR, "Z");
          else
          {
            // The last patch may end early: its missing values are zeros.
            thePR.SendFail(Message_Msg("XSTEP_146"));
            // Mend acts on the fail just sent and turns it into a warning, so it has to come
            // straight after SendFail.
            thePR.Mend("Last patch incomplete, defaulted");
          }
        }
        aZCoeffs->SetValue(i, j, aPatch);
      }
      // 48 is 3 axes times 16 coefficients. With 3 V segments a row takes 3 * 48 + 48 = 192
      // parameters, and without this step the next row would start one patch too early.
      thePR.SetCurrentNumber(thePR.CurrentNumber() + 48); // the further patch of the row
    }
    // The further row has V+1 patches, counting its own further patch: 4 * 48 = 192 parameters for
    // 3 V segments.
    thePR.SetCurrentNumber(thePR.CurrentNumber() + 48 * (aNbV + 1)); // the further row
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aBoundaryType, aPatchType, aUBreaks, aVBreaks, aXCoeffs, aYCoeffs, aZCoeffs);
}

void IGESGeom_ToolSplineSurface::WriteOwnParams(const Handle(IGESGeom_SplineSurface)& theEnt,
                                                IGESData_IGESWriter&                  theIW) const
{
  const Standard_Integer aNbU = theEnt->NbUSegments();
  const Standard_Integer aNbV = theEnt->NbVSegments();
  theIW.Send(theEnt->BoundaryType());
  theIW.Send(theEnt->PatchType());
  theIW.Send(aNbU);
  theIW.Send(aNbV);
  // Without patches the record ends after the two counts, and no break point or polynomial is
  // asked for.
  if (aNbU < 1 || aNbV < 1)
    return;
  for (Standard_Integer i = 1; i <= aNbU + 1; ++i)
    theIW.Send(theEnt->UBreakPoint(i));
  for (Standard_Integer j = 1; j <= aNbV + 1; ++j)
    theIW.Send(theEnt->VBreakPoint(j));
  for (Standard_Integer i = 1; i <= aNbU; ++i)
  {
    for (Standard_Integer j = 1; j <= aNbV; ++j)
    {
      IGESData_ToolHelpers::SendItems(theIW, theEnt->XPolynomial(i, j));
      IGESData_ToolHelpers::SendItems(theIW, theEnt->YPolynomial(i, j));
      IGESData_ToolHelpers::SendItems(theIW, theEnt->ZPolynomial(i, j));
    }
    // Zeros stand in for the further patch that ReadOwnParams steps over, keeping the next row at
    // the position the reader expects.
    for (Standard_Integer k = 0; k < 48; ++k)
      theIW.Send(0.0);
  }
  // Completes the grid to (U+1) x (V+1) patches. A 1 x 1 surface thus sends 4 break points and 4 *
  // 48 = 192 coefficient places, of which 48 carry data.
  for (Standard_Integer k = 0; k < 48 * (aNbV + 1); ++k)
    theIW.Send(0.0);
}

void IGESGeom_ToolSplineSurface::OwnShared(const Handle(IGESGeom_SplineSurface)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESGeom_ToolSplineSurface::DirChecker(const Handle(IGESGeom_SplineSurface)&) const
{
  return IGESGeom_ToolSupport::GeometryChecker(114, 0, 0);
}

void IGESGeom_ToolSplineSurface::OwnCheck(const Handle(IGESGeom_SplineSurface)& theEnt,
                                          const Interface_ShareTool&,
                                          Handle(Interface_Check)& theCheck) const
{
  // The boundary type must lie in 1 to 6, the same range that has a name in THE_TYPES; the patch
  // type is not tested here.
  if (theEnt->BoundaryType() < 1 || theEnt->BoundaryType() > 6)
    theCheck->SendFail(Message_Msg("XSTEP_140"));
}

void IGESGeom_ToolSplineSurface::OwnCopy(const Handle(IGESGeom_SplineSurface)& theFrom,
                                         const Handle(IGESGeom_SplineSurface)& theTo,
                                         Interface_CopyTool&) const
{
  Handle(IGESBasic_HArray2OfHArray1OfReal) aX, aY, aZ;
  // Hands out the entity's grids by handle, which is why they go through copyGrid before theTo
  // receives them.
  theFrom->Polynomials(aX, aY, aZ);
  Handle(TColStd_HArray1OfReal) aUBreaks, aVBreaks;
  // The X grid stands for all three here; when it is null, both break-point arrays stay null as
  // well.
  if (!aX.IsNull()) // the break points come with the grids
  {
    aUBreaks = new TColStd_HArray1OfReal(1, theFrom->NbUSegments() + 1);
    for (Standard_Integer i = 1; i <= theFrom->NbUSegments() + 1; ++i)
      aUBreaks->SetValue(i, theFrom->UBreakPoint(i));
    aVBreaks = new TColStd_HArray1OfReal(1, theFrom->NbVSegments() + 1);
    for (Standard_Integer j = 1; j <= theFrom->NbVSegments() + 1; ++j)
      aVBreaks->SetValue(j, theFrom->VBreakPoint(j));
  }
  theTo->Init(theFrom->BoundaryType(), theFrom->PatchType(), aUBreaks, aVBreaks, copyGrid(aX), copyGrid(aY),
              copyGrid(aZ));
}

void IGESGeom_ToolSplineSurface::OwnDump(const Handle(IGESGeom_SplineSurface)& theEnt,
                                         const IGESData_IGESDumper&,
                                         const Handle(Message_Messenger)& theS,
                                         const Standard_Integer           theLevel) const
{
  const Standard_Integer aType = theEnt->BoundaryType();
  const Standard_Integer aNbU  = theEnt->NbUSegments();
  const Standard_Integer aNbV  = theEnt->NbVSegments();
  theS << "IGESGeom_SplineSurface" << Message_EndLine;
  theS << "The  Spline Boundary Type : " << aType
       << (aType >= 1 && aType <= 6 ? THE_TYPES[aType - 1] : "  (Invalid value)") << Message_EndLine;
  theS << "The  Patch Type : " << theEnt->PatchType()
       << (theEnt->PatchType() == 1 ? "  (Cartesian Product)" : "  (Unspecified)") << Message_EndLine;
  theS << "Number Of Segments. In U : " << aNbU << "  "
       << "  In V : " << aNbV << Message_EndLine;
  // An empty direction gives the range 1 to 0, so the getter is not called; 2 segments give 1 to
  // 3.
  theS << "The U Break Points : ";
  IGESGeom_ToolSupport::DumpRange(theS, theLevel, 1, aNbU > 0 ? aNbU + 1 : 0, [&](const Standard_Integer i) {
    theS << " " << theEnt->UBreakPoint(i);
  });
  theS << Message_EndLine << "The V Break Points : ";
  IGESGeom_ToolSupport::DumpRange(theS, theLevel, 1, aNbV > 0 ? aNbV + 1 : 0, [&](const Standard_Integer i) {
    theS << " " << theEnt->VBreakPoint(i);
  });
  theS << Message_EndLine << " X-Y-Z Polynomials Of Segments : " << Message_EndLine;
  // Below level 5 the dump stops after the heading, since each patch would print 48 coefficients.
  if (theLevel < 5)
  {
    theS << Message_EndLine;
    return;
  }
  const Standard_CString aNames[] = {"X Polynomial : ", "Y Polynomial : ", "Z Polynomial : "};
  for (Standard_Integer i = 1; i <= aNbU; ++i)
    for (Standard_Integer j = 1; j <= aNbV; ++j)
    {
      theS << "[" << i << "," << j << "]: " << Message_EndLine;
      // The three lists are put in one array so that a single loop can print them, with aNames in
      // the same X, Y, Z order.
      const Handle(TColStd_HArray1OfReal) aPatches[] = {theEnt->XPolynomial(i, j), theEnt->YPolynomial(i, j),
                                                        theEnt->ZPolynomial(i, j)};
      for (Standard_Integer k = 0; k < 3; ++k)
      {
        theS << aNames[k];
        IGESData_ToolHelpers::DumpValues(theS, theLevel, aPatches[k]);
        theS << Message_EndLine;
      }
    }
}
