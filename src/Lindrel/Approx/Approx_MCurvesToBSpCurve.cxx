#include <Approx_MCurvesToBSpCurve.hxx>

#include <AppParCurves_Array1OfMultiPoint.hxx>
#include <BSplCLib.hxx>
#include <Standard_RangeError.hxx>
#include <Convert_CompBezierCurves2dToBSplineCurve2d.hxx>
#include <Convert_CompBezierCurvesToBSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace
{
// Tolerance of the joiners, also that of the tangency test of the other
// curves at a junction.
constexpr Standard_Real THE_TOLERANCE = 0.0001;

template <class Pnt>
constexpr Standard_Integer dimOf()
{
  return std::is_same<Pnt, gp_Pnt>::value ? 3 : 2;
}

// The poles of curves theFirst..theLast of the pieces of theSeq raised to
// theDeg (indexed 1..theDeg + 1; a piece of a higher degree gives its first
// theDeg + 1 poles), each made on its first use: the tangency tests at the
// junctions and the copy of the poles read the same ones.
template <class Pnt>
class RaisedPoles
{
public:
  RaisedPoles(const AppParCurves_SequenceOfMultiCurve& theSeq, const Standard_Integer theFirst,
              const Standard_Integer theLast, const Standard_Integer theDeg)
      : mySeq(theSeq),
        myFirst(theFirst),
        myNbCurves(std::max(theLast - theFirst + 1, 0)),
        myDeg(theDeg),
        myMade(static_cast<size_t>(theSeq.Length()) * static_cast<size_t>(myNbCurves), false),
        myPoles(myMade.size() * static_cast<size_t>(theDeg + 1))
  {
  }

  // The raised poles of curve c of piece i (a view on the storage).
  TCollection_Array1<Pnt> poles(const Standard_Integer i, const Standard_Integer c)
  {
    const size_t aSlot = static_cast<size_t>(i - 1) * static_cast<size_t>(myNbCurves) + static_cast<size_t>(c - myFirst);
    TCollection_Array1<Pnt> aRaised(myPoles[aSlot * static_cast<size_t>(myDeg + 1)], 1, myDeg + 1);
    if (!myMade[aSlot])
    {
      const AppParCurves_MultiCurve& aMC  = mySeq.Value(i);
      const Standard_Integer         aDeg = aMC.Degree();
      if (aDeg == myDeg)
        aMC.Curve(c, aRaised);
      else if (aDeg < 0)
      {
        // No poles: the array's own answer to its bounds.
        TCollection_Array1<Pnt> aPoles(1, aDeg + 1);
        aMC.Curve(c, aPoles);
        BSplCLib::IncreaseDegree(myDeg, aPoles, nullptr, aRaised, nullptr);
      }
      else
      {
        myLow.resize(static_cast<size_t>(aDeg + 1));
        TCollection_Array1<Pnt> aPoles(myLow.front(), 1, aDeg + 1);
        aMC.Curve(c, aPoles);
        if (aDeg < myDeg)
          BSplCLib::IncreaseDegree(myDeg, aPoles, nullptr, aRaised, nullptr);
        else
          for (Standard_Integer k = 1; k <= myDeg + 1; ++k)
            aRaised(k) = aPoles(k);
      }
      myMade[aSlot] = true;
    }
    return aRaised;
  }

private:
  const AppParCurves_SequenceOfMultiCurve& mySeq;
  Standard_Integer                         myFirst, myNbCurves, myDeg;
  std::vector<bool>                        myMade;
  std::vector<Pnt>                         myPoles, myLow;
};

// Poles theFirst..theLast of theRaised (curve c) stored as point c of
// theRes(theR), theRes(theR + 1), ...
template <class Pnt>
void copyPoles(const TCollection_Array1<Pnt>& theRaised, const Standard_Integer c, const Standard_Integer theFirst,
               const Standard_Integer theLast, const Standard_Integer theR, AppParCurves_Array1OfMultiPoint& theRes)
{
  for (Standard_Integer k = theFirst; k <= theLast; ++k)
  {
    if constexpr (dimOf<Pnt>() == 3)
      theRes(theR + k - theFirst).SetPoint(c, theRaised(k));
    else
      theRes(theR + k - theFirst).SetPoint2d(c, theRaised(k));
  }
}

// Whether a curve with raised poles A then B is tangent-continuous from A
// (span length theHA) into B (span length theHB): A's last leg over theHA
// and B's first leg over theHB agree within the tolerance (relative).
template <class Pnt>
Standard_Boolean isTangent(const TCollection_Array1<Pnt>& A, const TCollection_Array1<Pnt>& B,
                           const Standard_Integer theDeg, const Standard_Real theHA, const Standard_Real theHB)
{
  Standard_Real aDiff = 0.0, aLen1 = 0.0, aLen2 = 0.0;
  for (Standard_Integer d = 1; d <= dimOf<Pnt>(); ++d)
  {
    const Standard_Real l1 = (A(theDeg + 1).Coord(d) - A(theDeg).Coord(d)) / theHA;
    const Standard_Real l2 = (B(2).Coord(d) - B(1).Coord(d)) / theHB;
    aDiff += (l1 - l2) * (l1 - l2);
    aLen1 += l1 * l1;
    aLen2 += l2 * l2;
  }
  return std::sqrt(aDiff) <= THE_TOLERANCE * std::sqrt(std::max(aLen1, aLen2));
}

// Joins the leading curve theLead of every piece with Tool: the knots, the
// multiplicities, the degree and the leading curve's poles.
template <class Tool, class Pnt>
std::vector<Pnt> joinLeading(const AppParCurves_SequenceOfMultiCurve& theSeq, const Standard_Integer theLead,
                                    Handle(TColStd_HArray1OfReal)& theKnots, Handle(TColStd_HArray1OfInteger)& theMults,
                                    Standard_Integer& theDeg)
{
  Tool aTool(THE_TOLERANCE);
  for (Standard_Integer i = 1; i <= theSeq.Length(); ++i)
  {
    const AppParCurves_MultiCurve& aMC = theSeq.Value(i);
    TCollection_Array1<Pnt>        aPoles(1, aMC.NbPoles());
    aMC.Curve(theLead, aPoles);
    aTool.AddCurve(aPoles);
  }
  aTool.Perform();
  const Standard_Integer aNbKnots = aTool.NbKnots();
  theKnots                        = new TColStd_HArray1OfReal(1, aNbKnots);
  theMults                        = new TColStd_HArray1OfInteger(1, aNbKnots);
  aTool.KnotsAndMults(theKnots->ChangeArray1(), theMults->ChangeArray1());
  theDeg = aTool.Degree();
  std::vector<Pnt> aLead(static_cast<size_t>(aTool.NbPoles()));
  if (!aLead.empty())
  {
    TCollection_Array1<Pnt> anArray(aLead.front(), 1, aTool.NbPoles());
    aTool.Poles(anArray);
  }
  return aLead;
}
} // namespace

void Approx_MCurvesToBSpCurve::Perform(const AppParCurves_SequenceOfMultiCurve& theSeq)
{
  const Standard_Integer n = theSeq.Length();
  if (n == 1)
  {
    const AppParCurves_MultiCurve& CU  = theSeq.Value(1);
    const Standard_Integer         deg = CU.Degree();
    TColStd_Array1OfReal           aKnots(1, 2);
    TColStd_Array1OfInteger        aMults(1, 2);
    aKnots(1) = 0.0;
    aKnots(2) = 1.0;
    aMults(1) = aMults(2) = deg + 1;
    mySpline              = AppParCurves_MultiBSpCurve(CU, aKnots, aMults);
    return;
  }

  const AppParCurves_MultiPoint& aFirstMP = theSeq.Value(n).Value(1);
  const Standard_Integer         nb3d = aFirstMP.NbPoints(), nb2d = aFirstMP.NbPoints2d();
  if (nb3d == 0 && nb2d == 0)
    Standard_RangeError::Raise("TCollection_Array1::Create"); // an array of no pole
  const Standard_Integer           aLead = nb3d != 0 ? 1 : nb3d + 1;
  Handle(TColStd_HArray1OfReal)    aKnots;
  Handle(TColStd_HArray1OfInteger) aMults;
  Standard_Integer                 deg = 0;
  std::vector<gp_Pnt>              aLead3d;
  std::vector<gp_Pnt2d>            aLead2d;
  if (nb3d != 0)
    aLead3d = joinLeading<Convert_CompBezierCurvesToBSplineCurve, gp_Pnt>(theSeq, aLead, aKnots, aMults, deg);
  else
    aLead2d = joinLeading<Convert_CompBezierCurves2dToBSplineCurve2d, gp_Pnt2d>(theSeq, aLead, aKnots, aMults, deg);

  // Every curve's poles raised to the degree, once.
  RaisedPoles<gp_Pnt>   aRaised3d(theSeq, 1, nb3d, deg);
  RaisedPoles<gp_Pnt2d> aRaised2d(theSeq, nb3d + 1, nb3d + nb2d, deg);

  // A junction where the leading curve alone is tangent-continuous keeps
  // every curve's junction pole (multiplicity deg).
  Standard_Boolean aRaisedMult = Standard_False;
  for (Standard_Integer i = 2; i <= n; ++i)
  {
    if (aMults->Value(i) != deg - 1)
      continue;
    const Standard_Real hA = aKnots->Value(i) - aKnots->Value(i - 1), hB = aKnots->Value(i + 1) - aKnots->Value(i);
    Standard_Boolean    aTangent = Standard_True;
    for (Standard_Integer c = 1; c <= nb3d + nb2d && aTangent; ++c)
      if (c != aLead)
        aTangent = c <= nb3d
                     ? isTangent<gp_Pnt>(aRaised3d.poles(i - 1, c), aRaised3d.poles(i, c), deg, hA, hB)
                     : isTangent<gp_Pnt2d>(aRaised2d.poles(i - 1, c), aRaised2d.poles(i, c), deg, hA, hB);
    if (!aTangent)
    {
      aMults->SetValue(i, deg);
      aRaisedMult = Standard_True;
    }
  }

  Standard_Integer aNbPoles = -deg - 1;
  for (Standard_Integer i = aMults->Lower(); i <= aMults->Upper(); ++i)
    aNbPoles += aMults->Value(i);
  AppParCurves_Array1OfMultiPoint aPoles(1, aNbPoles);
  for (Standard_Integer j = 1; j <= aNbPoles; ++j)
  {
    AppParCurves_MultiPoint MP(nb3d, nb2d);
    if (!aRaisedMult && nb3d != 0)
      MP.SetPoint(aLead, aLead3d[static_cast<size_t>(j - 1)]);
    else if (!aRaisedMult)
      MP.SetPoint2d(aLead, aLead2d[static_cast<size_t>(j - 1)]);
    aPoles(j) = MP;
  }

  // The other curves (and the leading one when a junction was raised) piece
  // by piece, in the pattern of the multiplicities.
  Standard_Integer r = 1;
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    const Standard_Integer kl = (i == n || aMults->Value(i + 1) == deg) ? deg + 1 : deg;
    const Standard_Integer kf = (i >= 2 && (aMults->Value(i) == deg - 1 || aMults->Value(i) == deg)) ? 2 : 1;
    for (Standard_Integer c = 1; c <= nb3d + nb2d; ++c)
    {
      if (c == aLead && !aRaisedMult)
        continue;
      if (c <= nb3d)
        copyPoles<gp_Pnt>(aRaised3d.poles(i, c), c, kf, kl, r, aPoles);
      else
        copyPoles<gp_Pnt2d>(aRaised2d.poles(i, c), c, kf, kl, r, aPoles);
    }
    r += kl - kf + 1;
  }
  mySpline = AppParCurves_MultiBSpCurve(aPoles, aKnots->Array1(), aMults->Array1());
}
