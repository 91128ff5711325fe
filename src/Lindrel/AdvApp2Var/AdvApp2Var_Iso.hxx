// One iso-parametric curve of the approximation grid between two
// neighbouring cuts: a U iso holds U at its constant and runs in V over
// [V0, V1]; a V iso holds V and runs in U over [U0, U1].  Its position tells
// whether it lies on a side of the whole domain (1: V first, 2: V last,
// 3: U first, 4: U last) or inside it (0).
//
// MakeApprox approximates the iso and its cross derivatives of orders 0 to
// the derivative order, fills the derivatives at both ends into the two end
// nodes, and keeps per cross order: the coefficients (blocks of D L values,
// L coefficients per component), the folded samples (blocks of
// (R / 2 + 1) D values) and the errors (sub-space, order + 1).  Copies share
// the five arrays.
#ifndef AdvApp2Var_Iso_HeaderFile
#define AdvApp2Var_Iso_HeaderFile

#include <GeomAbs_IsoType.hxx>
#include <Standard_DefineAlloc.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>

class AdvApp2Var_Context;
class AdvApp2Var_EvaluatorFunc2Var;
class AdvApp2Var_Node;

class AdvApp2Var_Iso
{
public:
  DEFINE_STANDARD_ALLOC

  //! A U iso at 0.5 over [0, 1] x [0, 1], position 0, orders 2 and 2.
  Standard_EXPORT AdvApp2Var_Iso();

  //! iu and iv are the orders in U and in V: for a U iso the extremity order
  //! is iv and the derivative order iu, for a V iso the reverse.
  Standard_EXPORT AdvApp2Var_Iso(const GeomAbs_IsoType type, const Standard_Real cte, const Standard_Real Ufirst,
                                 const Standard_Real Ulast, const Standard_Real Vfirst, const Standard_Real Vlast,
                                 const Standard_Integer pos, const Standard_Integer iu, const Standard_Integer iv);

  Standard_Boolean IsApproximated() const { return myApprIsDone; }
  Standard_Boolean HasResult() const { return myHasResult; }

  //! Approximates the iso within the domain [U0, U1] x [V0, V1] of the whole
  //! approximation and writes the end derivatives into the two nodes.
  Standard_EXPORT void MakeApprox(const AdvApp2Var_Context& Conditions, const Standard_Real U0, const Standard_Real U1,
                                  const Standard_Real V0, const Standard_Real V1,
                                  const AdvApp2Var_EvaluatorFunc2Var& Func, AdvApp2Var_Node& NodeBegin,
                                  AdvApp2Var_Node& NodeEnd);

  //! The running range: [V0, V1] := [a, b] for a U iso, [U0, U1] otherwise.
  Standard_EXPORT void ChangeDomain(const Standard_Real a, const Standard_Real b);
  Standard_EXPORT void ChangeDomain(const Standard_Real a, const Standard_Real b, const Standard_Real c,
                                    const Standard_Real d);

  void SetConstante(const Standard_Real newcte) { myConstPar = newcte; }
  void SetPosition(const Standard_Integer newpos) { myPosition = newpos; }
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

  GeomAbs_IsoType  Type() const { return myType; }
  Standard_Real    Constante() const { return myConstPar; }
  Standard_Real    T0() const { return myType == GeomAbs_IsoU ? myV0 : myU0; }
  Standard_Real    T1() const { return myType == GeomAbs_IsoU ? myV1 : myU1; }
  Standard_Real    U0() const { return myU0; }
  Standard_Real    U1() const { return myU1; }
  Standard_Real    V0() const { return myV0; }
  Standard_Real    V1() const { return myV1; }
  Standard_Integer UOrder() const { return myType == GeomAbs_IsoU ? myDerivOrder : myExtremOrder; }
  Standard_Integer VOrder() const { return myType == GeomAbs_IsoV ? myDerivOrder : myExtremOrder; }
  Standard_Integer Position() const { return myPosition; }
  Standard_Integer NbCoeff() const { return myNbCoeff; }

  const Handle(TColStd_HArray1OfReal)& Polynom() const { return myEquation; }
  Handle(TColStd_HArray1OfReal)        SomTab() const { return mySomTab; }
  Handle(TColStd_HArray1OfReal)        DifTab() const { return myDifTab; }
  Handle(TColStd_HArray2OfReal)        MaxErrors() const { return myMaxErrors; }
  Handle(TColStd_HArray2OfReal)        MoyErrors() const { return myMoyErrors; }

private:
  GeomAbs_IsoType               myType;
  Standard_Real                 myConstPar;
  Standard_Real                 myU0;
  Standard_Real                 myU1;
  Standard_Real                 myV0;
  Standard_Real                 myV1;
  Standard_Integer              myPosition;
  Standard_Integer              myExtremOrder;
  Standard_Integer              myDerivOrder;
  Standard_Integer              myNbCoeff;
  Standard_Boolean              myApprIsDone;
  Standard_Boolean              myHasResult;
  Handle(TColStd_HArray1OfReal) myEquation;
  Handle(TColStd_HArray2OfReal) myMaxErrors;
  Handle(TColStd_HArray2OfReal) myMoyErrors;
  Handle(TColStd_HArray1OfReal) mySomTab;
  Handle(TColStd_HArray1OfReal) myDifTab;
};

#endif
