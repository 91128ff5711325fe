#include <Approx_MCurvesToBSpCurve.hxx>

#include <AppParCurves_Array1OfMultiPoint.hxx>
#include <BSplCLib.hxx>
#include <Convert_CompBezierCurves2dToBSplineCurve2d.hxx>
#include <Convert_CompBezierCurvesToBSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <type_traits>

namespace
{
// Curve c of theMC raised to degree theDeg, poles theFirst..theLast stored
// as point c of theRes(theR), theRes(theR + 1), ...
template <class Pnt>
void copyPoles(const AppParCurves_MultiCurve& theMC, const Standard_Integer c, const Standard_Integer theDeg,
               const Standard_Integer theFirst, const Standard_Integer theLast, const Standard_Integer theR,
               AppParCurves_Array1OfMultiPoint& theRes)
{
  const Standard_Integer  aDeg = theMC.Degree();
  TCollection_Array1<Pnt> aPoles(1, aDeg + 1);
  theMC.Curve(c, aPoles);
  TCollection_Array1<Pnt> aRaised(1, theDeg + 1);
  if (aDeg < theDeg)
    BSplCLib::IncreaseDegree(theDeg, aPoles, nullptr, aRaised, nullptr);
  else
    aRaised = aPoles;
  for (Standard_Integer k = theFirst; k <= theLast; ++k)
  {
    if constexpr (std::is_same<Pnt, gp_Pnt>::value)
      theRes(theR + k - theFirst).SetPoint(c, aRaised(k));
    else
      theRes(theR + k - theFirst).SetPoint2d(c, aRaised(k));
  }
}

// Joins the leading curve theLead of every piece with theTool, fills the knot
// structure and returns the result poles with the leading curve set.
template <class Tool, class Pnt>
AppParCurves_Array1OfMultiPoint joinLeading(const AppParCurves_SequenceOfMultiCurve& theSeq,
                                            const Standard_Integer theLead, const Standard_Integer theNb3d,
                                            const Standard_Integer theNb2d, Handle(TColStd_HArray1OfReal)& theKnots,
                                            Handle(TColStd_HArray1OfInteger)& theMults, Standard_Integer& theDeg)
{
  Tool aTool(0.0001);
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
  AppParCurves_Array1OfMultiPoint aRes(1, aTool.NbPoles());
  TCollection_Array1<Pnt>         aLead(1, aTool.NbPoles());
  aTool.Poles(aLead);
  for (Standard_Integer j = 1; j <= aLead.Length(); ++j)
  {
    AppParCurves_MultiPoint MP(theNb3d, theNb2d);
    if constexpr (std::is_same<Pnt, gp_Pnt>::value)
      MP.SetPoint(theLead, aLead(j));
    else
      MP.SetPoint2d(theLead, aLead(j));
    aRes(j) = MP;
  }
  return aRes;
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
  Handle(TColStd_HArray1OfReal)    aKnots;
  Handle(TColStd_HArray1OfInteger) aMults;
  Standard_Integer                 deg = 0;
  AppParCurves_Array1OfMultiPoint  aPoles =
    nb3d != 0   ? joinLeading<Convert_CompBezierCurvesToBSplineCurve, gp_Pnt>(theSeq, 1, nb3d, nb2d, aKnots,
                                                                              aMults, deg)
    : nb2d != 0 ? joinLeading<Convert_CompBezierCurves2dToBSplineCurve2d, gp_Pnt2d>(theSeq, nb3d + 1, nb3d, nb2d,
                                                                                    aKnots, aMults, deg)
                : AppParCurves_Array1OfMultiPoint(1, 0);

  const Standard_Integer aFirstOther2d = nb3d != 0 ? nb3d + 1 : nb3d + 2;
  Standard_Integer       r             = 1;
  for (Standard_Integer i = 1; i <= n; ++i)
  {
    const AppParCurves_MultiCurve& aMC = theSeq.Value(i);
    const Standard_Integer kl = (i == n || aMults->Value(i + 1) == deg) ? deg + 1 : deg;
    const Standard_Integer kf = (i >= 2 && (aMults->Value(i) == deg - 1 || aMults->Value(i) == deg)) ? 2 : 1;
    for (Standard_Integer c = 2; c <= nb3d; ++c)
      copyPoles<gp_Pnt>(aMC, c, deg, kf, kl, r, aPoles);
    for (Standard_Integer c = aFirstOther2d; c <= nb3d + nb2d; ++c)
      copyPoles<gp_Pnt2d>(aMC, c, deg, kf, kl, r, aPoles);
    r += kl - kf + 1;
  }
  mySpline = AppParCurves_MultiBSpCurve(aPoles, aKnots->Array1(), aMults->Array1());
}
