/*
 * Intersects a conic with an adaptor curve by wrapping the conic in an IntCurve_IConicTool and
 * running a local intersector on it. The constructors and the typed Perform overloads all end in
 * the Perform that takes the tool, which clears the old result, runs the intersector and takes
 * over its values. Circles and ellipses pass through performClosed first, so that their domain
 * carries the 2 pi period. The reversed flag is read at the start of each run, so it must be set
 * before Perform is called.
 */
#include <Geom2dInt_TheIntConicCurveOfGInter.hxx>

#include <Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter.hxx>

#include <cmath>

Geom2dInt_TheIntConicCurveOfGInter::Geom2dInt_TheIntConicCurveOfGInter(const gp_Circ2d& C, const IntRes2d_Domain& D1,
                                                                       const Adaptor2d_Curve2d& PCurve,
                                                                       const IntRes2d_Domain& D2,
                                                                       const Standard_Real TolConf,
                                                                       const Standard_Real Tol)
{
  // Goes through the circle overload, so the domain is given its period here as well. If the call
  // raises, the exception leaves the constructor and no object exists.
  Perform(C, D1, PCurve, D2, TolConf, Tol);
}

Geom2dInt_TheIntConicCurveOfGInter::Geom2dInt_TheIntConicCurveOfGInter(const gp_Elips2d& E,
                                                                       const IntRes2d_Domain& D1,
                                                                       const Adaptor2d_Curve2d& PCurve,
                                                                       const IntRes2d_Domain& D2,
                                                                       const Standard_Real TolConf,
                                                                       const Standard_Real Tol)
{
  Perform(E, D1, PCurve, D2, TolConf, Tol);
}

Geom2dInt_TheIntConicCurveOfGInter::Geom2dInt_TheIntConicCurveOfGInter(const gp_Parab2d& Prb,
                                                                       const IntRes2d_Domain& D1,
                                                                       const Adaptor2d_Curve2d& PCurve,
                                                                       const IntRes2d_Domain& D2,
                                                                       const Standard_Real TolConf,
                                                                       const Standard_Real Tol)
{
  // The domain is passed on as given, since a parabola's parameter does not repeat.
  Perform(Prb, D1, PCurve, D2, TolConf, Tol);
}

Geom2dInt_TheIntConicCurveOfGInter::Geom2dInt_TheIntConicCurveOfGInter(const gp_Hypr2d& H, const IntRes2d_Domain& D1,
                                                                       const Adaptor2d_Curve2d& PCurve,
                                                                       const IntRes2d_Domain& D2,
                                                                       const Standard_Real TolConf,
                                                                       const Standard_Real Tol)
{
  Perform(H, D1, PCurve, D2, TolConf, Tol);
}

void Geom2dInt_TheIntConicCurveOfGInter::Perform(const IntCurve_IConicTool& ICurve, const IntRes2d_Domain& D1,
                                                 const Adaptor2d_Curve2d& PCurve, const IntRes2d_Domain& D2,
                                                 const Standard_Real TolConf, const Standard_Real Tol)
{
  // The previous result goes first, so that a call that raises leaves an
  // empty result that is not done.
  ResetFields();
  lpnt.Clear();
  lseg.Clear();
  // A fresh intersector for each call keeps anything from an earlier run out of this one.
  Geom2dInt_TheIntersectorOfTheIntConicCurveOfGInter anInter;
  // The flag has to be handed over before the run, because the local intersector starts with its
  // own setting and would otherwise ignore the one set on this object.
  anInter.SetReversedParameters(ReversedParameters());
  anInter.Perform(ICurve, D1, PCurve, D2, TolConf, Tol);
  // Reached only if the run returned; it takes the done status together with the points and
  // segments, so a run that is not done leaves this object not done too.
  SetValues(anInter);
}

// Makes sure the conic's domain is closed before the common Perform runs. On a closed conic,
// parameters 2 pi apart denote the same point, and the domain is what tells the intersector so.
void Geom2dInt_TheIntConicCurveOfGInter::performClosed(const IntCurve_IConicTool& ICurve, const IntRes2d_Domain& D1,
                                                       const Adaptor2d_Curve2d& PCurve, const IntRes2d_Domain& D2,
                                                       const Standard_Real TolConf, const Standard_Real Tol)
{
  // A domain that is already closed keeps the equivalent parameters its caller chose.
  if (D1.IsClosed())
  {
    Perform(ICurve, D1, PCurve, D2, TolConf, Tol);
    return;
  }
  // Perform clears the result as well, but only after the domain has been prepared. Clearing here
  // too means that an exception from the steps below cannot leave the previous result in place.
  ResetFields();
  lpnt.Clear();
  lseg.Clear();
  // The period is set on a copy, as the caller's domain is const and has to stay as it was.
  IntRes2d_Domain aClosed(D1);
  // The equivalent parameters start at the domain's own first parameter, not at 0: a domain from
  // 0.5 to 2 gets 0.5 and 0.5 + 6.2832 = 6.7832. This reads the first parameter, so the domain
  // needs a first point.
  aClosed.SetEquivalentParameters(D1.FirstParameter(), D1.FirstParameter() + M_PI + M_PI);
  Perform(ICurve, aClosed, PCurve, D2, TolConf, Tol);
}

void Geom2dInt_TheIntConicCurveOfGInter::Perform(const gp_Lin2d& L, const IntRes2d_Domain& D1,
                                                 const Adaptor2d_Curve2d& PCurve, const IntRes2d_Domain& D2,
                                                 const Standard_Real TolConf, const Standard_Real Tol)
{
  // The explicit conversion selects the overload taking the tool; passing L itself would call this
  // same method again without end.
  Perform(IntCurve_IConicTool(L), D1, PCurve, D2, TolConf, Tol);
}

void Geom2dInt_TheIntConicCurveOfGInter::Perform(const gp_Circ2d& C, const IntRes2d_Domain& D1,
                                                 const Adaptor2d_Curve2d& PCurve, const IntRes2d_Domain& D2,
                                                 const Standard_Real TolConf, const Standard_Real Tol)
{
  // The parameter of a circle is an angle, so the domain may need its period added first.
  performClosed(IntCurve_IConicTool(C), D1, PCurve, D2, TolConf, Tol);
}

void Geom2dInt_TheIntConicCurveOfGInter::Perform(const gp_Elips2d& E, const IntRes2d_Domain& D1,
                                                 const Adaptor2d_Curve2d& PCurve, const IntRes2d_Domain& D2,
                                                 const Standard_Real TolConf, const Standard_Real Tol)
{
  // Treated like the circle, the ellipse's parameter also having period 2 pi.
  performClosed(IntCurve_IConicTool(E), D1, PCurve, D2, TolConf, Tol);
}

void Geom2dInt_TheIntConicCurveOfGInter::Perform(const gp_Parab2d& Prb, const IntRes2d_Domain& D1,
                                                 const Adaptor2d_Curve2d& PCurve, const IntRes2d_Domain& D2,
                                                 const Standard_Real TolConf, const Standard_Real Tol)
{
  // An open conic skips performClosed: marking its domain with a 2 pi period would make distinct
  // points count as one.
  Perform(IntCurve_IConicTool(Prb), D1, PCurve, D2, TolConf, Tol);
}

void Geom2dInt_TheIntConicCurveOfGInter::Perform(const gp_Hypr2d& H, const IntRes2d_Domain& D1,
                                                 const Adaptor2d_Curve2d& PCurve, const IntRes2d_Domain& D2,
                                                 const Standard_Real TolConf, const Standard_Real Tol)
{
  // Open like the parabola, so the domain goes through unchanged.
  Perform(IntCurve_IConicTool(H), D1, PCurve, D2, TolConf, Tol);
}
