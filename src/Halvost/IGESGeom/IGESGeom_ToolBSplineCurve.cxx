/*
 * Moves a B-spline curve between its IGES parameter list and the entity, and also checks, copies
 * and dumps it. ReadOwnParams and WriteOwnParams follow one parameter order: two integers, four
 * flags, knots, weights, poles, the two parameter limits and the normal, so a change to one must
 * be made in the other. Reading reports bad values and still fills the entity; the tests on weight
 * signs, knot order and the length of the normal are left to OwnCheck.
 */
#include <IGESGeom_ToolBSplineCurve.hxx>

#include <IGESData_ToolHelpers.hxx>
#include <IGESGeom_ToolSupport.hxx>
#include <Message_Msg.hxx>

// The upper index K and the degree M size the lists, so they are judged before any array is made.
// For K = 3 and M = 3 there are 4 weights, 4 poles of 3 coordinates and K + M + 2 = 8 knots, 24
// parameters in all.
void IGESGeom_ToolBSplineCurve::ReadOwnParams(const Handle(IGESGeom_BSplineCurve)& theEnt,
                                              const Handle(IGESData_IGESReaderData)&,
                                              IGESData_ParamReader& thePR) const
{
  Standard_Integer aK = 0, aM = 0;
  Standard_Boolean aPlanar = Standard_False, aClosed = Standard_False, aPolynomial = Standard_False,
                   aPeriodic = Standard_False;
  Standard_Boolean anOkK     = thePR.ReadInteger(thePR.Current(), aK) && aK >= 0;
  Standard_Boolean anOkM     = thePR.ReadInteger(thePR.Current(), aM) && aM >= 0;
  thePR.ReadBoolean(thePR.Current(), Message_Msg("XSTEP_99"), aPlanar);
  thePR.ReadBoolean(thePR.Current(), Message_Msg("XSTEP_100"), aClosed);
  thePR.ReadBoolean(thePR.Current(), Message_Msg("XSTEP_101"), aPolynomial);
  thePR.ReadBoolean(thePR.Current(), Message_Msg("XSTEP_102"), aPeriodic);
  // The K+1 weights and poles must lie within the entity, then the knots.
  if (anOkK && !IGESGeom_ToolSupport::Fits(thePR, 4LL * (aK + 1LL)))
    anOkK = Standard_False;
  // The LL constants make the sums 64-bit; a K at the integer limit would overflow in a plain K +
  // 1.
  if (anOkK && anOkM && !IGESGeom_ToolSupport::Fits(thePR, 4LL * (aK + 1LL) + aK + aM + 2LL))
    anOkM = Standard_False;
  if (!anOkK)
  {
    thePR.SendFail(Message_Msg("XSTEP_97"));
    aK = 0;
  }
  if (!anOkM)
  {
    thePR.SendFail(Message_Msg("XSTEP_98"));
    aM = 0;
  }

  // These handles stay null if K or M was refused, and Init then receives no lists, zero limits
  // and a zero normal.
  Handle(TColStd_HArray1OfReal) aKnots, aWeights;
  Handle(TColgp_HArray1OfXYZ)   aPoles;
  Standard_Real                 aUMin = 0.0, aUMax = 0.0;
  gp_XYZ                        aNormal(0.0, 0.0, 0.0);
  if (!anOkK || !anOkM)
    IGESData_ToolHelpers::LosePlace(thePR); // the lists and what follows cannot be located
  else
  {
    // Knots run from index -M to K + 1: with K = 3 and M = 3 that is -3 to 4, eight values.
    aKnots = new TColStd_HArray1OfReal(-aM, aK + 1, 0.0);
    if (!IGESGeom_ToolSupport::ReadEachReal(thePR, aKnots))
      thePR.SendFail(Message_Msg("XSTEP_103"));
    aWeights = new TColStd_HArray1OfReal(0, aK, 0.0);
    if (!IGESGeom_ToolSupport::ReadEachReal(thePR, aWeights))
      thePR.SendFail(Message_Msg("XSTEP_104"));
    aPoles                    = new TColgp_HArray1OfXYZ(0, aK);
    Standard_Boolean  aBadPole = Standard_False;
    const Message_Msg aPoleMsg("XSTEP_105"); // one message for every pole
    // Poles are read three parameters at a time. A bad one is left at the array's default, and the
    // loop goes on so that the later poles are still read.
    for (Standard_Integer i = 0; i <= aK; ++i)
    {
      gp_XYZ aPole(0.0, 0.0, 0.0);
      if (thePR.ReadXYZ(thePR.CurrentList(1, 3), aPoleMsg, aPole))
        aPoles->SetValue(i, aPole);
      else
        aBadPole = Standard_True;
    }
    if (aBadPole)
      thePR.SendFail(aPoleMsg);
    if (!thePR.ReadReal(thePR.Current(), aUMin))
      thePR.SendFail(Message_Msg("XSTEP_106"));
    if (!thePR.ReadReal(thePR.Current(), aUMax))
      thePR.SendFail(Message_Msg("XSTEP_107"));
    // The normal is optional, coordinate by coordinate.
    Standard_Real aCoord[3] = {0.0, 0.0, 0.0};
    // An omitted coordinate is skipped and stays 0.0. A bad one is set back to 0.0 without
    // touching the other two, so a normal given as void, void, 1.0 becomes (0, 0, 1).
    for (Standard_Integer i = 0; i < 3; ++i)
      if (thePR.DefinedElseSkip() && !thePR.ReadReal(thePR.Current(), aCoord[i]))
      {
        aCoord[i] = 0.0;
        thePR.SendFail(Message_Msg("XSTEP_108"));
      }
    aNormal.SetCoord(aCoord[0], aCoord[1], aCoord[2]);
  }

  DirChecker(theEnt).CheckTypeAndForm(thePR.CCheck(), theEnt);
  theEnt->Init(aK, aM, aPlanar, aClosed, aPolynomial, aPeriodic, aKnots, aWeights, aPoles, aUMin, aUMax, aNormal);
}

void IGESGeom_ToolBSplineCurve::WriteOwnParams(const Handle(IGESGeom_BSplineCurve)& theEnt,
                                               IGESData_IGESWriter&                 theIW) const
{
  theIW.Send(theEnt->UpperIndex());
  theIW.Send(theEnt->Degree());
  theIW.SendBoolean(theEnt->IsPlanar());
  theIW.SendBoolean(theEnt->IsClosed());
  theIW.SendBoolean(theEnt->IsPolynomial(Standard_False));
  theIW.SendBoolean(theEnt->IsPeriodic());
  // The knot array built in reading starts at -M, so this loop cannot start at 0 as the next two
  // do.
  for (Standard_Integer i = theEnt->KnotLower(); i <= theEnt->KnotUpper(); ++i)
    theIW.Send(theEnt->Knot(i));
  for (Standard_Integer i = 0; i <= theEnt->WeightUpper(); ++i)
    theIW.Send(theEnt->Weight(i));
  for (Standard_Integer i = 0; i <= theEnt->PoleUpper(); ++i)
  {
    const gp_Pnt aPole = theEnt->Pole(i);
    theIW.Send(aPole.X());
    theIW.Send(aPole.Y());
    theIW.Send(aPole.Z());
  }
  theIW.Send(theEnt->UMin());
  theIW.Send(theEnt->UMax());
  theIW.Send(theEnt->Normal().X());
  theIW.Send(theEnt->Normal().Y());
  theIW.Send(theEnt->Normal().Z());
}

// Knots, weights, poles and normal are plain numbers, so there is no other entity to list.
void IGESGeom_ToolBSplineCurve::OwnShared(const Handle(IGESGeom_BSplineCurve)&, Interface_EntityIterator&) const {}

IGESData_DirChecker IGESGeom_ToolBSplineCurve::DirChecker(const Handle(IGESGeom_BSplineCurve)&) const
{
  return IGESGeom_ToolSupport::GeometryChecker(126, 0, 5);
}

void IGESGeom_ToolBSplineCurve::OwnCheck(const Handle(IGESGeom_BSplineCurve)& theEnt,
                                         const Interface_ShareTool&,
                                         Handle(Interface_Check)& theCheck) const
{
  // Zero is refused as well as negative weights; the first bad one ends the loop, so there is one
  // fail at most.
  for (Standard_Integer i = 0; i <= theEnt->WeightUpper(); ++i)
    if (theEnt->Weight(i) <= 0.0)
    {
      theCheck->SendFail(Message_Msg("XSTEP_104"));
      break;
    }
  // The knots must not decrease.
  for (Standard_Integer i = theEnt->KnotLower() + 1; i <= theEnt->KnotUpper(); ++i)
    if (theEnt->Knot(i) < theEnt->Knot(i - 1))
    {
      // Equal neighbours do not get here: 0 0 0 0 1 1 1 1 is accepted, while 0 0 1 0.5 fails at
      // its last knot.
      theCheck->SendFail(Message_Msg("XSTEP_103"));
      break;
    }
  // The limit is on the squared length, so it catches normals shorter than about 0.032: (0.03, 0,
  // 0) gives 0.0009 and warns, (0.04, 0, 0) gives 0.0016 and passes. A planar curve read without a
  // normal has length 0 and warns too.
  if (theEnt->IsPlanar() && theEnt->Normal().SquareModulus() < 0.001)
    theCheck->SendWarning(Message_Msg("XSTEP_109"));
}

// New arrays are filled value by value, so source and copy share no list. A list the source lacks
// is passed on as a null handle.
void IGESGeom_ToolBSplineCurve::OwnCopy(const Handle(IGESGeom_BSplineCurve)& theFrom,
                                        const Handle(IGESGeom_BSplineCurve)& theTo,
                                        Interface_CopyTool&) const
{
  Handle(TColStd_HArray1OfReal) aKnots, aWeights;
  Handle(TColgp_HArray1OfXYZ)   aPoles;
  if (theFrom->NbKnots() > 0)
  {
    aKnots = new TColStd_HArray1OfReal(theFrom->KnotLower(), theFrom->KnotUpper());
    for (Standard_Integer i = theFrom->KnotLower(); i <= theFrom->KnotUpper(); ++i)
      aKnots->SetValue(i, theFrom->Knot(i));
  }
  if (theFrom->NbWeights() > 0)
  {
    aWeights = new TColStd_HArray1OfReal(0, theFrom->WeightUpper());
    for (Standard_Integer i = 0; i <= theFrom->WeightUpper(); ++i)
      aWeights->SetValue(i, theFrom->Weight(i));
  }
  if (theFrom->NbPoles() > 0)
  {
    aPoles = new TColgp_HArray1OfXYZ(0, theFrom->PoleUpper());
    for (Standard_Integer i = 0; i <= theFrom->PoleUpper(); ++i)
      aPoles->SetValue(i, theFrom->Pole(i).XYZ());
  }
  theTo->Init(theFrom->UpperIndex(), theFrom->Degree(), theFrom->IsPlanar(), theFrom->IsClosed(),
              theFrom->IsPolynomial(Standard_False), theFrom->IsPeriodic(), aKnots, aWeights, aPoles, theFrom->UMin(),
              theFrom->UMax(), theFrom->Normal());
  // Set after Init so that the source's form number is the one that stays.
  theTo->InitTypeAndForm(126, theFrom->FormNumber());
}

void IGESGeom_ToolBSplineCurve::OwnDump(const Handle(IGESGeom_BSplineCurve)& theEnt,
                                        const IGESData_IGESDumper&,
                                        const Handle(Message_Messenger)& theS,
                                        const Standard_Integer           theLevel) const
{
  theS << "BSplineCurve from IGESGeom" << Message_EndLine;
  theS << "Sum UpperIndex : " << theEnt->UpperIndex() << "   Degree : " << theEnt->Degree() << "  "
       << (theEnt->IsPlanar() ? "Planar" : "NonPlanar") << Message_EndLine;
  theS << (theEnt->IsClosed() ? "Closed" : "Open") << "  " << (theEnt->IsPeriodic() ? "Periodic" : "NonPeriodic")
       << "  " << (theEnt->IsPolynomial(Standard_True) ? "Polynomial" : "Rational") << Message_EndLine;
  theS << "Knots : ";
  IGESGeom_ToolSupport::DumpRange(theS, theLevel, theEnt->KnotLower(), theEnt->KnotUpper(),
                                  [&](const Standard_Integer i) {
                                    theS << " " << theEnt->Knot(i);
                                  });
  theS << Message_EndLine << "Weights : ";
  IGESGeom_ToolSupport::DumpRange(theS, theLevel, 0, theEnt->WeightUpper(), [&](const Standard_Integer i) {
    theS << " " << theEnt->Weight(i);
  });
  theS << Message_EndLine << "Control Points (Poles) : ";
  const Standard_Boolean aListed = IGESGeom_ToolSupport::DumpRange(
      theS, theLevel, 0, theEnt->PoleUpper(),
      [&](const Standard_Integer i) {
        IGESGeom_ToolHelpers::DumpXYZ(theS, theEnt->Pole(i).XYZ());
      },
      " [content : ask level > 4, transformed : level > 5]");
  // The transformed poles follow only if the plain ones were listed and the location moves them.
  // Level 5 gets a hint in place of this second list; level 6 prints it.
  if (aListed && IGESGeom_ToolSupport::IsMoving(theEnt->Location()))
  {
    theS << "\n Transformed :";
    if (theLevel == 5)
      theS << " [ask level > 5]";
    else
      for (Standard_Integer i = 0; i <= theEnt->PoleUpper(); ++i)
        IGESGeom_ToolHelpers::DumpXYZ(theS, theEnt->TransformedPole(i).XYZ());
  }
  theS << Message_EndLine;
  theS << "Starting Parameter Value : " << theEnt->UMin() << "  "
       << "Ending Parameter Value : " << theEnt->UMax() << Message_EndLine;
  theS << "Unit Normal : ";
  // The normal is a direction: it moves without the translation part.
  IGESGeom_ToolHelpers::DumpPoint(theS, theLevel, *theEnt, theEnt->Normal(), Standard_True);
  theS << Message_EndLine;
}
