// The linear plate solver: a vector function F of the parameters (U, V)
// that meets loaded point, derivative and linear constraints exactly.
//
// F is a polyharmonic spline of order m (2 to 9): one kernel term per
// elementary constraint, a signed derivative of K = R^(m-1) ln R,
// R = u^2 + v^2, centred at the constraint's point, plus a polynomial of
// total degree below m.  Both are taken in parameters scaled by the half
// ranges du, dv of the constraint points (corrected by the anisotropy); the
// polynomial is moreover written about the centre of their box, which keeps
// boxes far from the origin as well conditioned as boxes around it.
//
// Use: Load constraints, SolveTI(order, anisotropy), IsDone, then evaluate.
// A solve that cannot proceed (order outside 2 to 9, no term, anisotropy
// outside 1e-6 to 1e6 or not a number, a half range below 1e-10, a
// constraint order below 0, derivative orders above 3, or a singular system)
// leaves the plate not done without raising; a plate not done evaluates to
// the zero vector.
//
// Evaluation rewrites a memo of the last kernel evaluation, so one plate is
// not used from two threads at once; copies are independent.
#ifndef Plate_Plate_HeaderFile
#define Plate_Plate_HeaderFile

#include <Plate_SequenceOfLinearScalarConstraint.hxx>
#include <Plate_SequenceOfLinearXYZConstraint.hxx>
#include <Plate_SequenceOfPinpointConstraint.hxx>
#include <TColgp_HArray2OfXYZ.hxx>
#include <TColgp_SequenceOfXY.hxx>

#include <vector>

class Plate_GlobalTranslationConstraint;
class Plate_LineConstraint;
class Plate_PlaneConstraint;
class Plate_SampledCurveConstraint;
class Plate_GtoCConstraint;
class Plate_FreeGtoCConstraint;
class math_Matrix;
class math_Vector;

class Plate_Plate
{
public:
  DEFINE_STANDARD_ALLOC

  Standard_EXPORT Plate_Plate();
  // Copies the constraints and, from a done plate, the solution.
  Standard_EXPORT Plate_Plate(const Plate_Plate& theOther);
  // Init, then the copy; assigning a plate to itself changes nothing.
  Standard_EXPORT Plate_Plate& Copy(const Plate_Plate& theOther);
  Plate_Plate& operator=(const Plate_Plate& theOther) { return Copy(theOther); }
  Standard_EXPORT ~Plate_Plate();

  // Removes the constraints and the solution; the plate is then done and
  // evaluates to the zero vector.
  Standard_EXPORT void Init();
  void destroy() { Init(); }

  // Each Load stores a copy (linear constraints share their arrays with the
  // argument) and makes the plate not done.  A linear constraint without
  // arrays raises Standard_NullObject and is not loaded.
  Standard_EXPORT void Load(const Plate_PinpointConstraint& thePConst);
  Standard_EXPORT void Load(const Plate_LinearXYZConstraint& theLXYZConst);
  Standard_EXPORT void Load(const Plate_LinearScalarConstraint& theLSConst);
  Standard_EXPORT void Load(const Plate_GlobalTranslationConstraint& theGTConst);
  Standard_EXPORT void Load(const Plate_LineConstraint& theLConst);
  Standard_EXPORT void Load(const Plate_PlaneConstraint& thePConst);
  Standard_EXPORT void Load(const Plate_SampledCurveConstraint& theSCConst);
  Standard_EXPORT void Load(const Plate_GtoCConstraint& theGTConst);
  Standard_EXPORT void Load(const Plate_FreeGtoCConstraint& theFGTConst);

  Standard_EXPORT void SolveTI(const Standard_Integer theOrder, const Standard_Real theAnisotropy);

  Standard_Boolean IsDone() const noexcept { return done; }

  // F(P); the zero vector on a plate not done.
  Standard_EXPORT gp_XYZ Evaluate(const gp_XY& thePoint) const;
  // The derivative of orders (iu, iv) of F at P; the zero vector on a plate
  // not done.  Raises Standard_DomainError when a kernel term would need a
  // derivative the kernel does not provide (combined orders beyond 6, other
  // than (5, 2) and (4, 3), or negative).
  Standard_EXPORT gp_XYZ EvaluateDerivative(const gp_XY& thePoint, const Standard_Integer theIU,
                                            const Standard_Integer theIV) const;

  // theCoefs set to a new array 0 .. m-1 x 0 .. m-1 with the polynomial part
  // of F as sum Coefs(e, f) U^e V^f in the unscaled parameters (zero for
  // e + f >= m).  Raises StdFail_NotDone unless the plate is done and solved.
  Standard_EXPORT void CoefPol(Handle(TColgp_HArray2OfXYZ)& theCoefs) const;

  // When set, evaluation uses the polynomial part alone.
  void SetPolynomialPartOnly(const Standard_Boolean theFlag) noexcept
  {
    polynomialOnly = theFlag;
  }

  // 2 m - (largest loaded derivative order) - 3; may be negative.
  Standard_Integer Continuity() const noexcept { return 2 * order - maxDerivOrder - 3; }

  // Appends the points of the pinpoint constraints of orders (0, 0).
  Standard_EXPORT void UVConstraints(TColgp_SequenceOfXY& theSeq) const;

  // The box of the constraint points, widened to at least 1e-3 each way.
  // Raises Standard_OutOfRange on a plate without constraints.
  Standard_EXPORT void UVBox(Standard_Real& theUMin, Standard_Real& theUMax, Standard_Real& theVMin,
                             Standard_Real& theVMax) const;

private:
  void copyFrom(const Plate_Plate& theOther);
  Standard_Boolean ordersSupported() const;
  void             buildTerms();
  // The right-hand side of coordinate theCoord (1 to 3) for the pinpoint
  // and linear XYZ rows, from row theOffset; and the coefficients of that
  // coordinate from the solution.
  void xyzRightHandSide(const std::vector<const Plate_LinearXYZConstraint*>& theXYZ,
                        const Standard_Integer theCoord, const Standard_Integer theOffset,
                        math_Vector& theB) const;
  void storeXYZSolution(const std::vector<const Plate_LinearXYZConstraint*>& theXYZ,
                        const Standard_Integer theCoord, const Standard_Integer theOffset,
                        const Standard_Integer theFirstMonomial, const math_Vector& theX);
  void             SolveTI1();
  void             SolveTI2();
  void             SolveTI3();
  void fillXYZmatrix(math_Matrix& theA, const Standard_Integer theRow0, const Standard_Integer theCol0,
                     const Standard_Integer theNbPinpoints, const Standard_Integer theNbXYZRows) const;
  // G(r, c) between terms r and c.
  Standard_Real gram(const Standard_Integer theR, const Standard_Integer theC) const;
  Standard_Real SolEm(const gp_XY& thePoint, const Standard_Integer theIU, const Standard_Integer theIV) const;
  Standard_Real MonomialDerivative(const gp_XY& thePoint, const Standard_Integer theE,
                                   const Standard_Integer theF, const Standard_Integer theA,
                                   const Standard_Integer theB) const;
  gp_XYZ evaluate(const gp_XY& thePoint, const Standard_Integer theIU, const Standard_Integer theIV) const;

  Standard_Integer                       order;
  Standard_Integer                       nbPoints;
  Standard_Integer                       nbUnknowns;
  std::vector<gp_XYZ>                    coefficients;
  std::vector<gp_XY>                     points;
  std::vector<Standard_Integer>          derivU;
  std::vector<Standard_Integer>          derivV;
  Standard_Boolean                       done;
  Plate_SequenceOfPinpointConstraint     pinpoints;
  Plate_SequenceOfLinearXYZConstraint    linearXYZ;
  Plate_SequenceOfLinearScalarConstraint linearScalar;
  Standard_Real                          scaleU[10];
  Standard_Real                          scaleV[10];
  Standard_Real                          centreU;
  Standard_Real                          centreV;
  Standard_Integer                       maxDerivOrder;
  Standard_Boolean                       polynomialOnly;
  mutable Standard_Real                  lastU;
  mutable Standard_Real                  lastV;
  mutable Standard_Real                  lastU2;
  mutable Standard_Real                  lastR;
  mutable Standard_Real                  lastLogR;
};

#endif
