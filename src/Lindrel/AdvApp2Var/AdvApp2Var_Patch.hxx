// One rectangular cell [U0, U1] x [V0, V1] of the approximation grid with
// what the approximation learns about it: the samples of the function on
// its Gauss grid, the polynomial P(s, t) = sum c(i, j) s^i t^j over the
// normalised square (s = (2u - U0 - U1) / (U1 - U0), t likewise in v), its
// errors, the cut it asks for and a criterion value.
//
// The coefficient of s^i t^j for coordinate d (from 1) is at position
// d + D j + D LV i (from 1) of Coefficients, LV being the context's V limit;
// only the degrees below NbCoeffInU and NbCoeffInV belong to the polynomial.
// The patch is built for one 3D sub-space: Coefficients and Poles refuse any
// other context.  Copies share the arrays.
#ifndef AdvApp2Var_Patch_HeaderFile
#define AdvApp2Var_Patch_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_HArray2OfPnt.hxx>

class AdvApp2Var_Context;
class AdvApp2Var_Criterion;
class AdvApp2Var_EvaluatorFunc2Var;
class AdvApp2Var_Framework;

class AdvApp2Var_Patch
{
public:
  DEFINE_STANDARD_ALLOC

  //! [0, 1] x [0, 1], orders 0 and 0.
  Standard_EXPORT AdvApp2Var_Patch();

  Standard_EXPORT AdvApp2Var_Patch(const Standard_Real U0, const Standard_Real U1, const Standard_Real V0,
                                   const Standard_Real V1, const Standard_Integer iu, const Standard_Integer iv);

  Standard_Boolean IsDiscretised() const { return myDiscIsDone; }
  Standard_Boolean IsApproximated() const { return myApprIsDone; }
  Standard_Boolean HasResult() const { return myHasResult; }

  //! Samples the function on the patch's Gauss grid, less the part fixed by
  //! the approximated sides and corners of the framework.
  Standard_EXPORT void Discretise(const AdvApp2Var_Context& Conditions, const AdvApp2Var_Framework& Constraints,
                                  const AdvApp2Var_EvaluatorFunc2Var& func);

  //! Approximates the discretised patch under the cut permission NumDec (0
  //! to 5) and records the cut it asks for.
  Standard_EXPORT void MakeApprox(const AdvApp2Var_Context& Conditions, const AdvApp2Var_Framework& Constraints,
                                  const Standard_Integer NumDec);

  //! Adds the part fixed by the sides and corners to the coefficients.
  Standard_EXPORT void AddConstraints(const AdvApp2Var_Context& Conditions, const AdvApp2Var_Framework& Constraints);

  //! Adds the errors of the sides and corners and builds the iso errors.
  Standard_EXPORT void AddErrors(const AdvApp2Var_Framework& Constraints);

  void ChangeDomain(const Standard_Real a, const Standard_Real b, const Standard_Real c, const Standard_Real d)
  {
    myU0 = a;
    myU1 = b;
    myV0 = c;
    myV1 = d;
  }

  void ResetApprox()
  {
    myApprIsDone = Standard_False;
    myHasResult  = Standard_False;
  }

  void OverwriteApprox()
  {
    if (myHasResult)
    {
      myApprIsDone = Standard_True;
    }
  }

  Standard_Real    U0() const { return myU0; }
  Standard_Real    U1() const { return myU1; }
  Standard_Real    V0() const { return myV0; }
  Standard_Real    V1() const { return myV1; }
  Standard_Integer UOrder() const { return myOrdInU; }
  Standard_Integer VOrder() const { return myOrdInV; }
  Standard_Integer NbCoeffInU() const { return myNbCoeffInU; }
  Standard_Integer NbCoeffInV() const { return myNbCoeffInV; }

  //! Raises the coefficient counts to NbCoeffU and NbCoeffV, never lowers them.
  Standard_EXPORT void ChangeNbCoeff(const Standard_Integer NbCoeffU, const Standard_Integer NbCoeffV);

  Standard_Integer CutSense() const { return myCutSense; }

  //! The cut with a criterion: the patch's own cut sense when the criterion
  //! comes after the tolerances and these are not met; otherwise 0 when the
  //! criterion is satisfied, NumDec when it is not.
  Standard_EXPORT Standard_Integer CutSense(const AdvApp2Var_Criterion& Crit, const Standard_Integer NumDec) const;

  //! Raises Standard_ConstructionError unless the context has one sub-space
  //! and SSPIndex is 1.
  Standard_EXPORT Handle(TColStd_HArray1OfReal) Coefficients(const Standard_Integer    SSPIndex,
                                                             const AdvApp2Var_Context& Conditions) const;

  //! The poles of the polynomial as a Bezier patch over the normalised square.
  Standard_EXPORT Handle(TColgp_HArray2OfPnt) Poles(const Standard_Integer    SSPIndex,
                                                    const AdvApp2Var_Context& Conditions) const;

  Handle(TColStd_HArray1OfReal) MaxErrors() const { return myMaxErrors; }
  Handle(TColStd_HArray1OfReal) AverageErrors() const { return myMoyErrors; }
  Handle(TColStd_HArray2OfReal) IsoErrors() const { return myIsoErrors; }

  Standard_Real CritValue() const { return myCritValue; }
  void          SetCritValue(const Standard_Real dist) { myCritValue = dist; }

private:
  Standard_Real                 myU0;
  Standard_Real                 myU1;
  Standard_Real                 myV0;
  Standard_Real                 myV1;
  Standard_Integer              myOrdInU;
  Standard_Integer              myOrdInV;
  Standard_Integer              myNbCoeffInU;
  Standard_Integer              myNbCoeffInV;
  Standard_Boolean              myApprIsDone;
  Standard_Boolean              myHasResult;
  Handle(TColStd_HArray1OfReal) myEquation;
  Handle(TColStd_HArray1OfReal) myMaxErrors;
  Handle(TColStd_HArray1OfReal) myMoyErrors;
  Handle(TColStd_HArray2OfReal) myIsoErrors;
  Standard_Integer              myCutSense;
  Standard_Boolean              myDiscIsDone;
  Handle(TColStd_HArray1OfReal) mySosoTab;
  Handle(TColStd_HArray1OfReal) myDisoTab;
  Handle(TColStd_HArray1OfReal) mySodiTab;
  Handle(TColStd_HArray1OfReal) myDidiTab;
  Standard_Real                 myCritValue;
};

#endif
