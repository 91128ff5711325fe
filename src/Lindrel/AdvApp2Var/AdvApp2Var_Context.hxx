// The fixed settings and tables of one two-variable approximation: favoured
// iso, continuity orders, coefficient limits, Jacobi degrees and the tables
// that depend on them (Jacobi bounds, Legendre roots, Gauss tables), and the
// tolerances of every sub-space inside patches, on the four frontiers of the
// domain (V first, V last, U first, U last) and on the lines of the cuts.
//
// Sub-spaces are numbered 1D first, then 2D, then 3D.  Copies share the
// arrays.  The default context is a placeholder to be assigned.
//
// Construction raises Standard_ConstructionError "AdvApp2Var_Context" for a
// negative precision code and "AdvApp2Var_Context : Error in FORTRAN" for a
// Jacobi degree of 50 or more or an order outside -1..2.
#ifndef AdvApp2Var_Context_HeaderFile
#define AdvApp2Var_Context_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>

class AdvApp2Var_Context
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT AdvApp2Var_Context();

  Standard_EXPORT AdvApp2Var_Context(const Standard_Integer               FavorIso,
                                     const Standard_Integer               UOrder,
                                     const Standard_Integer               VOrder,
                                     const Standard_Integer               ULimit,
                                     const Standard_Integer               VLimit,
                                     const Standard_Integer               PrecisionCode,
                                     const Standard_Integer               Num1DSS,
                                     const Standard_Integer               Num2DSS,
                                     const Standard_Integer               Num3DSS,
                                     const Handle(TColStd_HArray1OfReal)& Tol1D,
                                     const Handle(TColStd_HArray1OfReal)& Tol2D,
                                     const Handle(TColStd_HArray1OfReal)& Tol3D,
                                     const Handle(TColStd_HArray2OfReal)& Front1D,
                                     const Handle(TColStd_HArray2OfReal)& Front2D,
                                     const Handle(TColStd_HArray2OfReal)& Front3D);

  Standard_Integer TotalDimension() const { return myNbSS1 + 2 * myNbSS2 + 3 * myNbSS3; }
  Standard_Integer TotalNumberSSP() const { return myNbSS1 + myNbSS2 + myNbSS3; }
  Standard_Integer FavorIso() const { return myFavorIso; }
  Standard_Integer UOrder() const { return myUOrder; }
  Standard_Integer VOrder() const { return myVOrder; }
  Standard_Integer ULimit() const { return myULimit; }
  Standard_Integer VLimit() const { return myVLimit; }
  Standard_Integer UJacDeg() const { return myUJacDeg; }
  Standard_Integer VJacDeg() const { return myVJacDeg; }
  Handle(TColStd_HArray1OfReal) UJacMax() const { return myUJacMax; }
  Handle(TColStd_HArray1OfReal) VJacMax() const { return myVJacMax; }
  Handle(TColStd_HArray1OfReal) URoots() const { return myURoots; }
  Handle(TColStd_HArray1OfReal) VRoots() const { return myVRoots; }
  Handle(TColStd_HArray1OfReal) UGauss() const { return myUGauss; }
  Handle(TColStd_HArray1OfReal) VGauss() const { return myVGauss; }
  Handle(TColStd_HArray1OfReal) IToler() const { return myInternalTol; }
  Handle(TColStd_HArray2OfReal) FToler() const { return myFrontierTol; }
  Handle(TColStd_HArray2OfReal) CToler() const { return myCuttingTol; }

private:
  // Number of points and Jacobi degree of one direction.
  static void pointsAndDegree(const Standard_Integer theLimit, const Standard_Integer theOrder,
                              const Standard_Integer thePrecision, Standard_Integer& theNbPoints,
                              Standard_Integer& theDegree);

  Standard_Integer              myFavorIso;
  Standard_Integer              myUOrder;
  Standard_Integer              myVOrder;
  Standard_Integer              myULimit;
  Standard_Integer              myVLimit;
  Standard_Integer              myNbSS1;
  Standard_Integer              myNbSS2;
  Standard_Integer              myNbSS3;
  Standard_Integer              myNbURoot;
  Standard_Integer              myNbVRoot;
  Standard_Integer              myUJacDeg;
  Standard_Integer              myVJacDeg;
  Handle(TColStd_HArray1OfReal) myUJacMax;
  Handle(TColStd_HArray1OfReal) myVJacMax;
  Handle(TColStd_HArray1OfReal) myURoots;
  Handle(TColStd_HArray1OfReal) myVRoots;
  Handle(TColStd_HArray1OfReal) myUGauss;
  Handle(TColStd_HArray1OfReal) myVGauss;
  Handle(TColStd_HArray1OfReal) myInternalTol;
  Handle(TColStd_HArray2OfReal) myFrontierTol;
  Handle(TColStd_HArray2OfReal) myCuttingTol;
};

#endif
