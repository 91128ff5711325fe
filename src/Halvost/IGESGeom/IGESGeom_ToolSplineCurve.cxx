/*
 * Handles a parametric spline curve: a header of four integers, the break points, four
 * coefficients per axis for each segment, and four terminal values per axis. The segment count
 * fixes where everything after it lies, so ReadOwnParams proves it against the parameters
 * available before it allocates or reads the lists. The helpers readRow and readValues both rest
 * on readFour, which consumes four parameters whether or not they are good. Writing follows the
 * same order as reading. The curve refers to no other entity, so nothing is shared and copying
 * needs no copy tool.
 */
#include <IGESGeom_ToolSplineCurve.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <Message_Msg.hxx>

namespace
{
// Reads the four reals of a named list at the current parameter: the
// named reading reports what fails, and a failed list is then taken again
// value by value, so that only its bad values become 0.0 and the next list
// starts at its own place.
void readFour(IGESData_ParamReader& thePR, const Standard_CString theName, Standard_Real theValues[4])
{
  // Must be taken before CurrentList(4) moves the reader on; the second reading needs it to start
  // again at the first value of this list.
  const Standard_Integer        aFirst = thePR.CurrentNumber();
  Handle(TColStd_HArray1OfReal) aList;
  // The null test guards the loop below, which reads the list without a further check.
  if (thePR.ReadReals(thePR.CurrentList(4), theName, aList) && !aList.IsNull())
  {
    // The list counts from 1 and theValues from 0, so aList->Value(1) goes to theValues[0] and
    // Value(4) to theValues[3].
    for (Standard_Integer i = 0; i < 4; ++i)
      theValues[i] = aList->Value(i + 1);
    return;
  }
  // The result is not used, because the named reading above has already reported the failure. The
  // callback gets indices from 1, hence the i - 1.
  IGESGeom_ToolSupport::ReadEachReal(thePR, aFirst, 4, [&](const Standard_Integer i, const Standard_Real theVal) {
    theValues[i - 1] = theVal;
  });
}

// The four coefficients of segment theRow.
void readRow(IGESData_ParamReader&                thePR,
             const Standard_CString               theName,
             const Handle(TColStd_HArray2OfReal)& theCoeffs,
             const Standard_Integer               theRow)
{
  Standard_Real aValues[4] = {0.0, 0.0, 0.0, 0.0};
  readFour(thePR, theName, aValues);
  for (Standard_Integer j = 1; j <= 4; ++j)
    theCoeffs->SetValue(theRow, j, aValues[j - 1]);
}

// A new array of the four terminal values of one coordinate.
Handle(TColStd_HArray1OfReal) readValues(IGESData_ParamReader& thePR, const Standard_CString theName)
{
  Standard_Real aValues[4] = {0.0, 0.0, 0.0, 0.0};
  readFour(thePR, theName, aValues);
  // A new array for each call: the X, Y and Z values are handed to Init as separate handles and
  // must not share storage.
  Handle(TColStd_HArray1OfReal) aList = new TColStd_HArray1OfReal(1, 4);
  for (Standard_Integer j = 1; j <= 4; ++j)
    aList->SetValue(j, aValues[j - 1]);
  return aList;
}

// Indexed by the spline type minus 1, so type 1 is the first text and type 6 the last; the caller
// must test the range first.
const Standard_CString THE_TYPES[] = {
    "(Linear)", "(Quadratic)", "(Cubic)", "(Wilson-Fowler)", "(Modified Wison-Fowler)", "(B-Spline)"};
} // namespace

void IGESGeom_ToolSplineCurve::ReadOwnParams(const Handle(IGESGeom_SplineCurve)& theEnt,
                                             const Handle(IGESData_IGESReaderData)&,
                                             IGESData_ParamReader& thePR) const
{
  Standard_Integer aType = 0, aDegree = 0, aNbDims = 0, aNbSegs = 0;
  if (!thePR.ReadInteger(thePR.Current(), aType))
    thePR.SendFail(Message_Msg("XSTEP_91"));
  if (!thePR.ReadInteger(thePR.Current(), aDegree))
    thePR.SendFail(Message_Msg("XSTEP_92"));
  if (!thePR.ReadInteger(thePR.Current(), aNbDims))
    thePR.SendFail(Message_Msg("XSTEP_93"));

  Handle(TColStd_HArray1OfReal) aBreaks, aXValues, aYValues, aZValues;
  Handle(TColStd_HArray2OfReal) aXCoeffs, aYCoeffs, aZCoeffs;
  // The segments need N+1 break points and 12 coefficients each.
  const Standard_Boolean anOk = thePR.ReadInteger(thePR.Current(), aNbSegs) && aNbSegs > 0 &&
                                IGESGeom_ToolSupport::Fits(thePR, 13LL * aNbSegs + 1);
  // Two segments need 3 break points and 24 coefficients, 27 in all, which is 13 * 2 + 1. The
  // factor is a long long, so a huge count read from the file does not overflow an int before it
  // is compared. The 12 terminal values are not part of this minimum.
  if (!anOk)
  {
    // Without segments the later parameters cannot be located.
    thePR.SendFail(Message_Msg("XSTEP_94"));
    // The arrays stay null on this path, and Init below is called with them as they are.
    IGESData_ToolHelpers::LosePlace(thePR);
  }
  else
  {
    // N segments have N+1 bounds: three segments use break points 1 to 4.
    aBreaks = new TColStd_HArray1OfReal(1, aNbSegs + 1, 0.0);
    if (!IGESGeom_ToolSupport::ReadEachReal(thePR, aBreaks))
      thePR.SendFail(Message_Msg("XSTEP_95"));
    aXCoeffs = new TColStd_HArray2OfReal(1, aNbSegs, 1, 4, 0.0);
    aYCoeffs = new TColStd_HArray2OfReal(1, aNbSegs, 1, 4, 0.0);
    aZCoeffs = new TColStd_HArray2OfReal(1, aNbSegs, 1, 4, 0.0);
    // The file groups coefficients by segment, not by axis: X, Y and Z of segment 1, then those of
    // segment 2. Each turn consumes 12 parameters, so one loop per axis would read the wrong
    // values.
    for (Standard_Integer i = 1; i <= aNbSegs; ++i)
    {
      readRow(thePR, "X-Coordinate Polynomial", aXCoeffs, i);
      readRow(thePR, "Y-Coordinate Polynomial", aYCoeffs, i);
      readRow(thePR, "Z-Coordinate Polynomial", aZCoeffs, i);
    }
    // These lists follow the last segment, so they can be read once the loop has consumed all the
    // coefficients.
    aXValues = readValues(thePR, "TerminatePoint X-Values");
    aYValues = readValues(thePR, "TerminatePoint Y-Values");
    aZValues = readValues(thePR, "TerminatePoint Z-Values");
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aType, aDegree, aNbDims, aBreaks, aXCoeffs, aYCoeffs, aZCoeffs, aXValues, aYValues, aZValues);
}

void IGESGeom_ToolSplineCurve::WriteOwnParams(const Handle(IGESGeom_SplineCurve)& theEnt,
                                              IGESData_IGESWriter&                theIW) const
{
  const Standard_Integer aNbSegs = theEnt->NbSegments();
  theIW.Send(theEnt->SplineType());
  theIW.Send(theEnt->Degree());
  theIW.Send(theEnt->NbDimensions());
  theIW.Send(aNbSegs);
  // The second condition matters for an empty curve: with 0 segments the first one alone would
  // allow i = 1 and ask for a break point that does not exist.
  for (Standard_Integer i = 1; i <= aNbSegs + 1 && aNbSegs > 0; ++i)
    theIW.Send(theEnt->BreakPoint(i));
  Standard_Real aA = 0.0, aB = 0.0, aC = 0.0, aD = 0.0;
  // Also bounded by the rows present, since the entity may have fewer coefficient rows than
  // segments.
  for (Standard_Integer i = 1; i <= aNbSegs && i <= theEnt->NbCoefficientRows(); ++i)
  {
    theEnt->XCoordPolynomial(i, aA, aB, aC, aD);
    theIW.Send(aA);
    theIW.Send(aB);
    theIW.Send(aC);
    theIW.Send(aD);
    theEnt->YCoordPolynomial(i, aA, aB, aC, aD);
    theIW.Send(aA);
    theIW.Send(aB);
    theIW.Send(aC);
    theIW.Send(aD);
    theEnt->ZCoordPolynomial(i, aA, aB, aC, aD);
    theIW.Send(aA);
    theIW.Send(aB);
    theIW.Send(aC);
    theIW.Send(aD);
  }
  // Without a full set of terminal values the record ends after the coefficients.
  if (theEnt->NbValues() < 4)
    return;
  theEnt->XValues(aA, aB, aC, aD);
  theIW.Send(aA);
  theIW.Send(aB);
  theIW.Send(aC);
  theIW.Send(aD);
  theEnt->YValues(aA, aB, aC, aD);
  theIW.Send(aA);
  theIW.Send(aB);
  theIW.Send(aC);
  theIW.Send(aD);
  theEnt->ZValues(aA, aB, aC, aD);
  theIW.Send(aA);
  theIW.Send(aB);
  theIW.Send(aC);
  theIW.Send(aD);
}

void IGESGeom_ToolSplineCurve::OwnShared(const Handle(IGESGeom_SplineCurve)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESGeom_ToolSplineCurve::DirChecker(const Handle(IGESGeom_SplineCurve)&) const
{
  return IGESGeom_ToolSupport::GeometryChecker(112, 0, 0);
}

void IGESGeom_ToolSplineCurve::OwnCheck(const Handle(IGESGeom_SplineCurve)& theEnt,
                                        const Interface_ShareTool&,
                                        Handle(Interface_Check)& theCheck) const
{
  if (theEnt->SplineType() < 1 || theEnt->SplineType() > 6)
    theCheck->SendFail(Message_Msg("XSTEP_91"));
  // A curve declared planar must keep a constant Z on each segment. The constant term aA is free,
  // the higher ones must be exactly 0.0: (5, 0, 0, 0) passes, (5, 0.1, 0, 0) fails. Each offending
  // segment adds its own message.
  if (theEnt->NbDimensions() == 2)
  {
    Standard_Real aA = 0.0, aB = 0.0, aC = 0.0, aD = 0.0;
    for (Standard_Integer i = 1; i <= theEnt->NbCoefficientRows(); ++i)
    {
      theEnt->ZCoordPolynomial(i, aA, aB, aC, aD);
      if (aB != 0.0 || aC != 0.0 || aD != 0.0)
        theCheck->SendFail(Message_Msg("XSTEP_96"));
    }
  }
  else if (theEnt->NbDimensions() != 3)
    theCheck->SendFail(Message_Msg("XSTEP_93"));
}

void IGESGeom_ToolSplineCurve::OwnCopy(const Handle(IGESGeom_SplineCurve)& theFrom,
                                       const Handle(IGESGeom_SplineCurve)& theTo,
                                       Interface_CopyTool&) const
{
  // An array stays null when the source has no data for it, so an empty curve is copied as an
  // empty one.
  Handle(TColStd_HArray1OfReal) aBreaks, aXValues, aYValues, aZValues;
  Handle(TColStd_HArray2OfReal) aXCoeffs, aYCoeffs, aZCoeffs;
  const Standard_Integer        aNbSegs = theFrom->NbSegments();
  // Kept apart from the segment count: it sizes the coefficient arrays, while aNbSegs sizes the
  // break points.
  const Standard_Integer        aNbRows = theFrom->NbCoefficientRows();
  if (aNbSegs > 0)
  {
    aBreaks = new TColStd_HArray1OfReal(1, aNbSegs + 1);
    for (Standard_Integer i = 1; i <= aNbSegs + 1; ++i)
      aBreaks->SetValue(i, theFrom->BreakPoint(i));
  }
  if (aNbRows > 0)
  {
    aXCoeffs = new TColStd_HArray2OfReal(1, aNbRows, 1, 4);
    aYCoeffs = new TColStd_HArray2OfReal(1, aNbRows, 1, 4);
    aZCoeffs = new TColStd_HArray2OfReal(1, aNbRows, 1, 4);
    // The getter fills four reals at once. This buffer counts from 0 and the array columns from 1,
    // hence aV[j - 1]; it is filled again for each axis before being stored.
    Standard_Real aV[4];
    for (Standard_Integer i = 1; i <= aNbRows; ++i)
    {
      theFrom->XCoordPolynomial(i, aV[0], aV[1], aV[2], aV[3]);
      for (Standard_Integer j = 1; j <= 4; ++j)
        aXCoeffs->SetValue(i, j, aV[j - 1]);
      theFrom->YCoordPolynomial(i, aV[0], aV[1], aV[2], aV[3]);
      for (Standard_Integer j = 1; j <= 4; ++j)
        aYCoeffs->SetValue(i, j, aV[j - 1]);
      theFrom->ZCoordPolynomial(i, aV[0], aV[1], aV[2], aV[3]);
      for (Standard_Integer j = 1; j <= 4; ++j)
        aZCoeffs->SetValue(i, j, aV[j - 1]);
    }
  }
  if (aNbSegs > 0 && aNbRows == 0)
    aBreaks.Nullify(); // break points without coefficients cannot be given to Init
  // XValues, YValues and ZValues are asked for when four values are there, the same condition as
  // in WriteOwnParams and OwnDump.
  if (theFrom->NbValues() >= 4)
  {
    aXValues = new TColStd_HArray1OfReal(1, 4);
    aYValues = new TColStd_HArray1OfReal(1, 4);
    aZValues = new TColStd_HArray1OfReal(1, 4);
    Standard_Real aV[4];
    theFrom->XValues(aV[0], aV[1], aV[2], aV[3]);
    for (Standard_Integer j = 1; j <= 4; ++j)
      aXValues->SetValue(j, aV[j - 1]);
    theFrom->YValues(aV[0], aV[1], aV[2], aV[3]);
    for (Standard_Integer j = 1; j <= 4; ++j)
      aYValues->SetValue(j, aV[j - 1]);
    theFrom->ZValues(aV[0], aV[1], aV[2], aV[3]);
    for (Standard_Integer j = 1; j <= 4; ++j)
      aZValues->SetValue(j, aV[j - 1]);
  }
  // The arrays given here were built above, so the two curves share no storage.
  theTo->Init(theFrom->SplineType(), theFrom->Degree(), theFrom->NbDimensions(), aBreaks, aXCoeffs, aYCoeffs, aZCoeffs,
              aXValues, aYValues, aZValues);
}

void IGESGeom_ToolSplineCurve::OwnDump(const Handle(IGESGeom_SplineCurve)& theEnt,
                                       const IGESData_IGESDumper&,
                                       const Handle(Message_Messenger)& theS,
                                       const Standard_Integer           theLevel) const
{
  const Standard_Integer aType   = theEnt->SplineType();
  const Standard_Integer aNbSegs = theEnt->NbSegments();
  theS << "IGESGeom_SplineCurve" << Message_EndLine;
  theS << "Spline Type          : " << aType << "  "
       << (aType >= 1 && aType <= 6 ? THE_TYPES[aType - 1] : "(Invalid value)") << Message_EndLine;
  theS << "Degree Of Continuity : " << theEnt->Degree() << Message_EndLine;
  theS << "Number Of Dimensions : " << theEnt->NbDimensions() << Message_EndLine;
  theS << "Number Of Segments   : " << aNbSegs << Message_EndLine;
  theS << "Segment Break Points : ";
  // With no segments the range is 1 to 0, which is empty, so no break point is asked for; three
  // segments give 1 to 4.
  IGESGeom_ToolSupport::DumpRange(theS, theLevel, 1, aNbSegs > 0 ? aNbSegs + 1 : 0, [&](const Standard_Integer i) {
    theS << " " << theEnt->BreakPoint(i);
  });
  // Levels up to 4 end here, with a hint in place of the coefficients, which take five lines per
  // segment.
  if (theLevel <= 4)
  {
    theS << " [ also ask level > 4 for X-Y-Z Polynomials ]" << Message_EndLine;
    return;
  }
  theS << "  --  Polynomial  Values  --" << Message_EndLine;
  // All three axes are fetched before printing because the table is turned round: each line is one
  // coefficient, with X, Y and Z side by side.
  Standard_Real aX[4], aY[4], aZ[4];
  for (Standard_Integer i = 1; i <= theEnt->NbCoefficientRows(); ++i)
  {
    theEnt->XCoordPolynomial(i, aX[0], aX[1], aX[2], aX[3]);
    theEnt->YCoordPolynomial(i, aY[0], aY[1], aY[2], aY[3]);
    theEnt->ZCoordPolynomial(i, aZ[0], aZ[1], aZ[2], aZ[3]);
    theS << "Segment " << i << " :\t    X\t\t   Y\t\tZ" << Message_EndLine;
    const Standard_CString aNames[] = {" A ...\t", " B ...\t", " C ...\t", " D ...\t"};
    for (Standard_Integer j = 0; j < 4; ++j)
      theS << aNames[j] << aX[j] << "\t" << aY[j] << "\t" << aZ[j] << Message_EndLine;
  }
  if (theEnt->NbValues() < 4)
    return;
  theEnt->XValues(aX[0], aX[1], aX[2], aX[3]);
  theEnt->YValues(aY[0], aY[1], aY[2], aY[3]);
  theEnt->ZValues(aZ[0], aZ[1], aZ[2], aZ[3]);
  theS << "Terminate Point :\t    X\t\t   Y\t\tZ" << Message_EndLine;
  // As the labels say, the last two values are divided by 2! and 3!: a second derivative of 6
  // appears as 3.
  const Standard_CString aNames[] = {" Value        \t", " 1st Derivative\t", " 2nd Der./2!   \t", " 3rd Der./3!   \t"};
  for (Standard_Integer j = 0; j < 4; ++j)
    theS << aNames[j] << aX[j] << "\t" << aY[j] << "\t" << aZ[j] << Message_EndLine;
}
