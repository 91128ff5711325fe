/*
 * Evaluates a chain of laws as one function. Each evaluation goes through prepare, which refreshes
 * the range, wraps a periodic parameter and selects the current law; that law is then called at
 * the adjusted parameter. The current law and the two end laws are remembered between calls. The
 * list must hold at least one law before an evaluation.
 */
#include <Law_Composite.hxx>

#include <ElCLib.hxx>
#include <Standard_NotImplemented.hxx>

IMPLEMENT_STANDARD_RTTI(Law_Composite, Law_Function)

Law_Composite::Law_Composite()
    : myFirst(-1.e100),
      myLast(1.e100),
      myPeriodic(Standard_False),
      myTFirst(-1.e100),
      myTLast(1.e100),
      myPTol(0.0)
{
}

Law_Composite::Law_Composite(const Standard_Real First, const Standard_Real Last, const Standard_Real Tol)
    : myFirst(-1.e100),
      myLast(1.e100),
      myPeriodic(Standard_False),
      myTFirst(First),
      myTLast(Last),
      myPTol(Tol)
{
}

GeomAbs_Shape Law_Composite::Continuity()
{
  Standard_NotImplemented::Raise("Law_Composite::Continuity()");
}

Standard_Integer Law_Composite::NbIntervals(const GeomAbs_Shape S) const
{
  Standard_Integer aNb = 0;
  for (Law_ListIteratorOfLaws anIt(myLaws); anIt.More(); anIt.Next())
    aNb += anIt.Value()->NbIntervals(S);
  return aNb;
}

void Law_Composite::Intervals(TColStd_Array1OfReal& T, const GeomAbs_Shape S) const
{
  myLaws.First()->Bounds(T(1), T(2));
  // Starting at 2 lets the first law overwrite T(2), which only served as the second argument of
  // Bounds. Each law's own first bound is skipped, being the previous end: laws with 2 and 3
  // intervals fill T(1) to T(6).
  Standard_Integer k = 2;
  for (Law_ListIteratorOfLaws anIt(myLaws); anIt.More(); anIt.Next())
  {
    const Standard_Integer aNb = anIt.Value()->NbIntervals(S);
    TColStd_Array1OfReal   aLocal(1, aNb + 1);
    anIt.Value()->Intervals(aLocal, S);
    for (Standard_Integer i = 2; i <= aNb + 1; ++i)
      T(k++) = aLocal(i);
  }
}

void Law_Composite::updateBounds()
{
  const Handle(Law_Function)& aLast = myLaws.Last();
  const Handle(Law_Function)& aFirst = myLaws.First();
  if (aLast != myLastLaw)
  {
    Standard_Real aDummy;
    aLast->Bounds(aDummy, myLast);
    myLastLaw = aLast;
  }
  if (aFirst != myFirstLaw)
  {
    Standard_Real aDummy;
    aFirst->Bounds(myFirst, aDummy);
    myFirstLaw = aFirst;
  }
}

void Law_Composite::prepare(Standard_Real& W)
{
  // With trim range [0, 10] and tolerance 0.01, a junction at 4 is tested as 4.01 and picks the
  // law starting there; one at 6 is tested as 5.99 and picks the law ending there.
  const Standard_Real aShift = (myTLast - W) > (W - myTFirst) ? myPTol : -myPTol;
  Standard_Real       Wt     = W + aShift;

  updateBounds();
  if (myCurLaw.IsNull())
    myCurLaw = myLaws.First();

  if (myPeriodic)
  {
    Wt = ElCLib::InPeriod(Wt, myFirst, myLast);
    // Removing the shift after wrapping keeps the seam on the chosen side: with period and trim
    // range [0, 10], W = 10 wraps as 9.99 and is evaluated at 10, not 0.
    W  = Wt - aShift;
  }

  Standard_Real f, l;
  myCurLaw->Bounds(f, l);
  if (f <= Wt && Wt <= l)
    return;

  if (myFirst >= W)
  {
    myCurLaw = myLaws.First();
    return;
  }
  if (W >= myLast)
  {
    myCurLaw = myLaws.Last();
    return;
  }
  for (Law_ListIteratorOfLaws anIt(myLaws); anIt.More(); anIt.Next())
  {
    myCurLaw = anIt.Value();
    myCurLaw->Bounds(f, l);
    if (f <= Wt && Wt <= l)
      return;
  }
}

Standard_Real Law_Composite::Value(const Standard_Real X)
{
  Standard_Real W = X;
  prepare(W);
  return myCurLaw->Value(W);
}

void Law_Composite::D1(const Standard_Real X, Standard_Real& F, Standard_Real& D)
{
  Standard_Real W = X;
  prepare(W);
  myCurLaw->D1(W, F, D);
}

void Law_Composite::D2(const Standard_Real X, Standard_Real& F, Standard_Real& D, Standard_Real& D2)
{
  Standard_Real W = X;
  prepare(W);
  myCurLaw->D2(W, F, D, D2);
}

Handle(Law_Function) Law_Composite::Trim(const Standard_Real PFirst, const Standard_Real PLast,
                                         const Standard_Real Tol)
{
  Handle(Law_Composite) aLaw = new Law_Composite(PFirst, PLast, Tol);
  aLaw->ChangeLaws()         = myLaws;
  return aLaw;
}

void Law_Composite::Bounds(Standard_Real& PFirst, Standard_Real& PLast)
{
  if (!myLaws.IsEmpty())
    updateBounds();
  PFirst = myFirst;
  PLast  = myLast;
}

Handle(Law_Function)& Law_Composite::ChangeElementaryLaw(const Standard_Real W)
{
  Standard_Real aW = W;
  prepare(aW);
  // This is the remembered handle, not the list's entry, so assigning another law through it
  // leaves myLaws unchanged.
  return myCurLaw;
}
