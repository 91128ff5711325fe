// The pole net, and the weight net when the boundaries are rational, of a
// tensor-product patch computed from the pole arrays of its boundaries.
//
// S(i, j) runs along u with i (1..NU) and along v with j (1..NV); a copy
// shares the nets.  Each Init allocates new nets, so fillings that share
// nets after an assignment do not disturb each other; a failed Init leaves
// the object as it was.  Weights are meaningful only while isRational().
#ifndef GeomFill_Filling_HeaderFile
#define GeomFill_Filling_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_HArray2OfPnt.hxx>

class GeomFill_Filling
{
public:
  DEFINE_STANDARD_ALLOC

  GeomFill_Filling() noexcept : IsRational(Standard_False) {}

  Standard_Integer NbUPoles() const { return myPoles->ColLength(); }
  Standard_Integer NbVPoles() const { return myPoles->RowLength(); }
  //! Copies the net into P (bounds 1..NU, 1..NV).
  Standard_EXPORT void Poles(TColgp_Array2OfPnt& P) const;
  Standard_Boolean     isRational() const noexcept { return IsRational; }
  //! Copies the weight net into W (bounds 1..NU, 1..NV).
  Standard_EXPORT void Weights(TColStd_Array2OfReal& W) const;

protected:
  //! Standard_DomainError " " unless P1, P3 and P2, P4 have equal lengths.
  Standard_EXPORT static void checkPoles(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                                         const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4);
  //! checkPoles, then Standard_DomainError " " unless W1, W3 and W2, W4
  //! have equal lengths and each weight array that of its pole array.
  Standard_EXPORT static void checkWeights(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                                           const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4,
                                           const TColStd_Array1OfReal& W1, const TColStd_Array1OfReal& W2,
                                           const TColStd_Array1OfReal& W3, const TColStd_Array1OfReal& W4);
  //! A new NU x NV pole net, the flag cleared.
  Standard_EXPORT void newPoles(const Standard_Integer NU, const Standard_Integer NV);
  //! A new NU x NV weight net, the flag set.
  Standard_EXPORT void newWeights(const Standard_Integer NU, const Standard_Integer NV);
  //! The border of the stretch and curved nets: P1 and P3 whole, P4 and P2
  //! without their ends; the same for the weights when W1 is given.
  Standard_EXPORT void stretchBorder(const TColgp_Array1OfPnt& P1, const TColgp_Array1OfPnt& P2,
                                     const TColgp_Array1OfPnt& P3, const TColgp_Array1OfPnt& P4);
  Standard_EXPORT void stretchBorder(const TColStd_Array1OfReal& W1, const TColStd_Array1OfReal& W2,
                                     const TColStd_Array1OfReal& W3, const TColStd_Array1OfReal& W4);

  //! The parameter of index i among n (0 to 1).
  static Standard_Real param(const Standard_Integer i, const Standard_Integer n)
  {
    return Standard_Real(i - 1) / Standard_Real(n - 1);
  }

  Standard_Boolean              IsRational;
  Handle(TColgp_HArray2OfPnt)   myPoles;
  Handle(TColStd_HArray2OfReal) myWeights;
};

#endif
