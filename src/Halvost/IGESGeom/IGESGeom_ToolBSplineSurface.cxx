/*
 * Reads, writes, checks, copies and dumps a B-spline surface, whose weights and poles form a grid
 * over U and V. In the parameter list U runs fastest: ReadOwnParams and WriteOwnParams both loop
 * over V outside and U inside, and must agree on that and on the order of knots, weights, poles
 * and limits. Reading judges the sizes first, since a wrong size makes the later places unknown,
 * and fills the entity in any case. OwnCheck then looks at weight signs and knot order on the
 * finished entity.
 */
#include <IGESGeom_ToolBSplineSurface.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <Message_Msg.hxx>
#include <Precision.hxx>

namespace
{
// A knot list of theNb values from index theLower (0.0 for a bad one);
// sends "XSTEP_103" when a value is not a real.
Handle(TColStd_HArray1OfReal)
readKnots(IGESData_ParamReader& thePR, const Standard_Integer theLower, const Standard_Integer theNb)
{
  Handle(TColStd_HArray1OfReal) aKnots = new TColStd_HArray1OfReal(theLower, theLower + theNb - 1, 0.0);
  if (!IGESGeom_ToolSupport::ReadEachReal(thePR, aKnots))
    thePR.SendFail(Message_Msg("XSTEP_103"));
  return aKnots;
}

// Reads two reals at their own places; one fail theKey when either fails.
void readPair(IGESData_ParamReader& thePR, const Standard_CString theKey, Standard_Real& theMin, Standard_Real& theMax)
{
  // Both reads are done before either is judged; joining them with && would leave the second
  // parameter unread after a bad first one.
  const Standard_Boolean aMin = thePR.ReadReal(thePR.Current(), theMin);
  const Standard_Boolean aMax = thePR.ReadReal(thePR.Current(), theMax);
  if (!aMin || !aMax)
    thePR.SendFail(Message_Msg(theKey));
}

void dumpKnots(const Handle(Message_Messenger)&       theS,
               const Standard_Integer                 theLevel,
               const Handle(IGESGeom_BSplineSurface)& theEnt,
               const Standard_Boolean                 theU)
{
  const Standard_Integer aNb    = theU ? theEnt->NbKnotsU() : theEnt->NbKnotsV();
  const Standard_Integer aLower = -(theU ? theEnt->DegreeU() : theEnt->DegreeV());
  // Knot indices start at minus the degree. A surface without knots gets the empty range 1 to 0
  // instead of one that starts at a knot that does not exist.
  IGESGeom_ToolSupport::DumpRange(theS, theLevel, aNb > 0 ? aLower : 1, aNb > 0 ? aLower + aNb - 1 : 0,
                                  [&](const Standard_Integer i) {
                                    theS << " " << (theU ? theEnt->KnotU(i) : theEnt->KnotV(i));
                                  });
}
} // namespace

void IGESGeom_ToolBSplineSurface::ReadOwnParams(const Handle(IGESGeom_BSplineSurface)& theEnt,
                                                const Handle(IGESData_IGESReaderData)&,
                                                IGESData_ParamReader& thePR) const
{
  Standard_Integer       aK1 = 0, aK2 = 0, aM1 = 0, aM2 = 0;
  Standard_Boolean       aFlags[5] = {Standard_False, Standard_False, Standard_False, Standard_False, Standard_False};
  // Each size is read into its own flag first, because a short circuit would skip a parameter and
  // shift the ones after it.
  const Standard_Boolean aReadK1   = thePR.ReadInteger(thePR.Current(), aK1);
  const Standard_Boolean aReadK2   = thePR.ReadInteger(thePR.Current(), aK2);
  Standard_Boolean       anOkK     = aReadK1 && aReadK2 && aK1 >= 0 && aK2 >= 0;
  const Standard_Boolean aReadM1   = thePR.ReadInteger(thePR.Current(), aM1);
  const Standard_Boolean aReadM2   = thePR.ReadInteger(thePR.Current(), aM2);
  Standard_Boolean       anOkM     = aReadM1 && aReadM2 && aM1 >= 0 && aM2 >= 0;
  // The keys follow the order of the flags: closed in U, closed in V, polynomial, periodic in U,
  // periodic in V.
  const Standard_CString aFlagKeys[5] = {"XSTEP_100", "XSTEP_100", "XSTEP_101", "XSTEP_102", "XSTEP_102"};
  for (Standard_Integer i = 0; i < 5; ++i)
    thePR.ReadBoolean(thePR.Current(), Message_Msg(aFlagKeys[i]), aFlags[i]);

  // The grid of weights and poles (4 parameters a pole) must lie within the
  // entity, then the two knot lists; counted in 64 bits.
  const long long aLeft  = static_cast<long long>(thePR.NbParams()) - thePR.CurrentNumber() + 1;
  long long       aCells = 0;
  if (anOkK)
  {
    // Each side is bounded before the two are multiplied, which keeps the product within 64 bits.
    // With both upper indices 3 there are 16 cells, and with 91 parameters left 91 / 4 = 22 cells
    // would fit.
    anOkK  = aK1 + 1LL <= aLeft && aK2 + 1LL <= aLeft;
    aCells = anOkK ? (aK1 + 1LL) * (aK2 + 1LL) : 0;
    anOkK  = anOkK && aCells <= aLeft / 4;
  }
  // Each knot list has upper index + degree + 2 values. With all four sizes 3 the lists need 4 *
  // 16 + 8 + 8 = 80 parameters. A failure here is put on the degrees, as the grid alone is known
  // to fit.
  if (anOkK && anOkM)
    anOkM = IGESGeom_ToolSupport::Fits(thePR, 4 * aCells + (aK1 + 2LL + aM1) + (aK2 + 2LL + aM2));
  if (!anOkK)
  {
    thePR.SendFail(Message_Msg("XSTEP_97"));
    aK1 = aK2 = 0;
  }
  if (!anOkM)
  {
    thePR.SendFail(Message_Msg("XSTEP_98"));
    aM1 = aM2 = 0;
  }

  Handle(TColStd_HArray1OfReal) aKnotsU, aKnotsV;
  Handle(TColStd_HArray2OfReal) aWeights;
  Handle(TColgp_HArray2OfXYZ)   aPoles;
  Standard_Real                 aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
  if (!anOkK || !anOkM)
    IGESData_ToolHelpers::LosePlace(thePR); // the lists and what follows cannot be located
  else
  {
    // Knots go from minus the degree to the upper index plus 1. With upper index 3 and degree 2
    // that is 3 + 2 + 2 = 7 values, numbered -2 to 4.
    aKnotsU                 = readKnots(thePR, -aM1, aK1 + aM1 + 2);
    aKnotsV                 = readKnots(thePR, -aM2, aK2 + aM2 + 2);
    aWeights                = new TColStd_HArray2OfReal(0, aK1, 0, aK2, 0.0);
    aPoles                  = new TColgp_HArray2OfXYZ(0, aK1, 0, aK2, gp_XYZ(0.0, 0.0, 0.0));
    Standard_Boolean aSmall = Standard_False;
    // For a 2 by 2 grid the values belong in turn to (0,0), (1,0), (0,1) and (1,1). Swapping the
    // loops would put them in the wrong cells.
    for (Standard_Integer j = 0; j <= aK2; ++j)
      for (Standard_Integer i = 0; i <= aK1; ++i)
      {
        Standard_Real aWeight = 0.0;
        if (!thePR.ReadReal(thePR.Current(), aWeight))
        {
          // The weight keeps 0.0 and the continue passes over the small-weight test, so an
          // unreadable value alone does not reset the grid to 1.0. OwnCheck refuses a weight of
          // zero later.
          thePR.SendFail(Message_Msg("XSTEP_104"));
          continue;
        }
        aWeights->SetValue(i, j, aWeight);
        // Negative weights count as small too. One such weight is enough to replace the whole
        // grid, good weights included.
        if (aWeight < Precision::PConfusion())
          aSmall = Standard_True;
      }
    if (aSmall)
    {
      // Weights that small cannot be used: the surface is taken as
      // polynomial, and the reading says so.
      aWeights->Init(1.0);
      thePR.SendWarning(Message_Msg("XSTEP_104"));
    }
    Standard_Boolean  aBadPole = Standard_False;
    const Message_Msg aPoleMsg("XSTEP_105"); // one message for every pole
    // Same order as the weights; a bad pole stays at the origin and the rest are still read.
    for (Standard_Integer j = 0; j <= aK2; ++j)
      for (Standard_Integer i = 0; i <= aK1; ++i)
      {
        gp_XYZ aPole(0.0, 0.0, 0.0);
        if (thePR.ReadXYZ(thePR.CurrentList(1, 3), aPoleMsg, aPole))
          aPoles->SetValue(i, j, aPole);
        else
          aBadPole = Standard_True;
      }
    if (aBadPole)
      thePR.SendFail(aPoleMsg);
    readPair(thePR, "XSTEP_106", aUMin, aUMax);
    readPair(thePR, "XSTEP_107", aVMin, aVMax);

    // What is left: reals are taken and warned about; a parameter of
    // another kind than real, integer or void fails; an integer or a void
    // parameter ends the own parameters.
    Standard_Integer aState = 0;
    // aState is 0 while nothing extra was seen, 1 after a real and -1 after another kind such as
    // text. The body does not run when no parameter is left.
    for (Standard_Integer n = thePR.CurrentNumber(); n <= thePR.NbParams(); ++n)
    {
      const Interface_ParamType aType = thePR.ParamType(n);
      if (aType == Interface_ParamReal)
      {
        Standard_Real aVal = 0.0;
        if (!thePR.ReadReal(thePR.Current(), aVal))
          thePR.SendFail(Message_Msg("XSTEP_159"));
        // Only 0 may become 1: a real that follows a text parameter must not turn the fail back
        // into a warning.
        if (aState == 0)
          aState = 1;
      }
      else if (aType == Interface_ParamInteger || aType == Interface_ParamVoid)
        break;
      else
        aState = -1;
    }
    if (aState == 1)
      thePR.SendWarning(Message_Msg("XSTEP_159"));
    else if (aState == -1)
    {
      thePR.SendFail(Message_Msg("XSTEP_158"));
      IGESData_ToolHelpers::LosePlace(thePR); // the pointer groups cannot be located
    }
  }

  // Reached even if the lists were refused; Init then gets null lists, and the refused upper
  // indices or degrees as 0.
  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aK1, aK2, aM1, aM2, aFlags[0], aFlags[1], aFlags[2], aFlags[3], aFlags[4], aKnotsU, aKnotsV, aWeights,
               aPoles, aUMin, aUMax, aVMin, aVMax);
}

void IGESGeom_ToolBSplineSurface::WriteOwnParams(const Handle(IGESGeom_BSplineSurface)& theEnt,
                                                 IGESData_IGESWriter&                   theIW) const
{
  theIW.Send(theEnt->UpperIndexU());
  theIW.Send(theEnt->UpperIndexV());
  theIW.Send(theEnt->DegreeU());
  theIW.Send(theEnt->DegreeV());
  theIW.SendBoolean(theEnt->IsClosedU());
  theIW.SendBoolean(theEnt->IsClosedV());
  theIW.SendBoolean(theEnt->IsPolynomial(Standard_False));
  theIW.SendBoolean(theEnt->IsPeriodicU());
  theIW.SendBoolean(theEnt->IsPeriodicV());
  // The count drives the loop and the degree shifts the index, so degree 2 starts at KnotU(-2),
  // and a surface without knots sends none.
  for (Standard_Integer i = 0; i < theEnt->NbKnotsU(); ++i)
    theIW.Send(theEnt->KnotU(i - theEnt->DegreeU()));
  for (Standard_Integer i = 0; i < theEnt->NbKnotsV(); ++i)
    theIW.Send(theEnt->KnotV(i - theEnt->DegreeV()));
  const Standard_Integer aNbU = theEnt->NbPolesU(), aNbV = theEnt->NbPolesV();
  for (Standard_Integer j = 0; j < aNbV; ++j)
    for (Standard_Integer i = 0; i < aNbU; ++i)
      theIW.Send(theEnt->Weight(i, j));
  for (Standard_Integer j = 0; j < aNbV; ++j)
    for (Standard_Integer i = 0; i < aNbU; ++i)
    {
      const gp_Pnt aPole = theEnt->Pole(i, j);
      theIW.Send(aPole.X());
      theIW.Send(aPole.Y());
      theIW.Send(aPole.Z());
    }
  theIW.Send(theEnt->UMin());
  theIW.Send(theEnt->UMax());
  theIW.Send(theEnt->VMin());
  theIW.Send(theEnt->VMax());
}

// The own parameters are numbers and flags, so there is no entity to add.
void IGESGeom_ToolBSplineSurface::OwnShared(const Handle(IGESGeom_BSplineSurface)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESGeom_ToolBSplineSurface::DirChecker(const Handle(IGESGeom_BSplineSurface)&) const
{
  return IGESGeom_ToolSupport::GeometryChecker(128, 0, 9);
}

void IGESGeom_ToolBSplineSurface::OwnCheck(const Handle(IGESGeom_BSplineSurface)& theEnt,
                                           const Interface_ShareTool&,
                                           Handle(Interface_Check)& theCheck) const
{
  // One fail at most for the weights and one for the knots.
  Standard_Boolean aBadWeight = Standard_False;
  // The flag in both loop conditions ends the search at the first weight that is zero or negative.
  for (Standard_Integer i = 0; i < theEnt->NbPolesU() && !aBadWeight; ++i)
    for (Standard_Integer j = 0; j < theEnt->NbPolesV() && !aBadWeight; ++j)
      aBadWeight = theEnt->Weight(i, j) <= 0.0;
  if (aBadWeight)
    theCheck->SendFail(Message_Msg("XSTEP_104"));
  // The knots of each direction must not decrease.
  for (Standard_Integer aDir = 0; aDir < 2; ++aDir)
  {
    const Standard_Integer aLower = -(aDir == 0 ? theEnt->DegreeU() : theEnt->DegreeV());
    const Standard_Integer aNb    = aDir == 0 ? theEnt->NbKnotsU() : theEnt->NbKnotsV();
    // Starts at the second knot so that i - 1 stays inside the list; with no knots the range is
    // empty. Equal knots pass.
    for (Standard_Integer i = aLower + 1; i < aLower + aNb; ++i)
      if ((aDir == 0 ? theEnt->KnotU(i) < theEnt->KnotU(i - 1) : theEnt->KnotV(i) < theEnt->KnotV(i - 1)))
      {
        theCheck->SendFail(Message_Msg("XSTEP_103"));
        // The first decrease ends the whole check: V is not looked at after a decrease in U, and a
        // test added below the loop would be skipped.
        return;
      }
  }
}

void IGESGeom_ToolBSplineSurface::OwnCopy(const Handle(IGESGeom_BSplineSurface)& theFrom,
                                          const Handle(IGESGeom_BSplineSurface)& theTo,
                                          Interface_CopyTool&) const
{
  Handle(TColStd_HArray1OfReal) aKnotsU, aKnotsV;
  Handle(TColStd_HArray2OfReal) aWeights;
  Handle(TColgp_HArray2OfXYZ)   aPoles;
  // The poles stand for all four lists here: ReadOwnParams sets them together or leaves them all
  // null.
  if (!theFrom->myPoles.IsNull())
  {
    aKnotsU  = IGESData_ToolHelpers::CopyValues(theFrom->myKnotsU);
    aKnotsV  = IGESData_ToolHelpers::CopyValues(theFrom->myKnotsV);
    // Built from the source's arrays, the new ones hold their own values, so a later change to one
    // surface does not reach the other.
    aWeights = new TColStd_HArray2OfReal(theFrom->myWeights->Array2());
    aPoles   = new TColgp_HArray2OfXYZ(theFrom->myPoles->Array2());
  }
  theTo->Init(theFrom->UpperIndexU(), theFrom->UpperIndexV(), theFrom->DegreeU(), theFrom->DegreeV(),
              theFrom->IsClosedU(), theFrom->IsClosedV(), theFrom->IsPolynomial(Standard_False), theFrom->IsPeriodicU(),
              theFrom->IsPeriodicV(), aKnotsU, aKnotsV, aWeights, aPoles, theFrom->UMin(), theFrom->UMax(),
              theFrom->VMin(), theFrom->VMax());
  // Comes after Init so that the form number of the source is kept.
  theTo->InitTypeAndForm(128, theFrom->FormNumber());
}

void IGESGeom_ToolBSplineSurface::OwnDump(const Handle(IGESGeom_BSplineSurface)& theEnt,
                                          const IGESData_IGESDumper&,
                                          const Handle(Message_Messenger)& theS,
                                          const Standard_Integer           theLevel) const
{
  theS << "BSplineSurface from IGESGeom" << Message_EndLine << Message_EndLine;
  theS << "In U : Upper Knot Index : " << theEnt->UpperIndexU() << "   Degree : " << theEnt->DegreeU() << "  "
       << (theEnt->IsClosedU() ? "Closed" : "Open") << "  " << (theEnt->IsPeriodicU() ? "Periodic" : "Non Periodic")
       << Message_EndLine;
  theS << "In V : Upper Knot Index : " << theEnt->UpperIndexV() << "   Degree : " << theEnt->DegreeV() << "  "
       << (theEnt->IsClosedV() ? "Closed" : "Open") << "  " << (theEnt->IsPeriodicV() ? "Periodic" : "Non Periodic")
       << "  " << (theEnt->IsPolynomial(Standard_True) ? "Polynomial" : "Rational") << Message_EndLine;
  theS << "Starting Parameter for U direction : " << theEnt->UMin() << Message_EndLine;
  theS << "Ending   Parameter for U direction : " << theEnt->UMax() << Message_EndLine;
  theS << "Starting Parameter for V direction : " << theEnt->VMin() << Message_EndLine;
  theS << "Ending   Parameter for V direction : " << theEnt->VMax() << Message_EndLine;
  theS << " Knots in  U : ";
  dumpKnots(theS, theLevel, theEnt, Standard_True);
  theS << Message_EndLine << " Knots in  V : ";
  dumpKnots(theS, theLevel, theEnt, Standard_False);
  theS << Message_EndLine;

  const Standard_Integer aNbU = theEnt->NbPolesU(), aNbV = theEnt->NbPolesV();
  theS << "Weights : (Row -> IndexU, Col -> IndexV)"
       << " (Row :" << 0 << " - " << aNbU - 1 << " ; Col :" << 0 << " - " << aNbV - 1 << ")";
  if (aNbU > 0 && aNbV > 0)
  {
    if (theLevel == 4 || theLevel == -4)
      theS << " [content : ask level > 4]";
    else if (theLevel > 0)
    {
      theS << "\n";
      // The matrix has one row for each U index, while the poles further down are listed V by V.
      for (Standard_Integer i = 0; i < aNbU; ++i)
      {
        theS << "Row " << i << ":[";
        for (Standard_Integer j = 0; j < aNbV; ++j)
          theS << " " << theEnt->Weight(i, j);
        theS << " ]\n";
      }
    }
  }
  theS << Message_EndLine;

  theS << "Control Points (Poles) : ";
  // Negative levels end up here as well, so they get the hint and no poles.
  if (theLevel < 5)
    theS << " [ content : ask level > 4 ]";
  else
  {
    for (Standard_Integer j = 0; j < aNbV; ++j)
      for (Standard_Integer i = 0; i < aNbU; ++i)
      {
        // Each V index starts on a new line.
        if (i == 0)
          theS << Message_EndLine;
        theS << "  -  [" << i << "," << j << "]: ";
        IGESGeom_ToolHelpers::DumpPoint(theS, theLevel, *theEnt, theEnt->Pole(i, j).XYZ());
      }
  }
  theS << Message_EndLine;
}
