// Global minimum of a function of several variables over a box, with every
// point where it is reached.
//
// The search box (SetLocalParams; the constructor's box until then, and
// always clipped to it) is cut into cells by halving the relatively longest
// side.  A cell is dropped when a lower bound of the function over it, from
// the value and gradient at its centre and from the curvature measured
// between its centre and its parent's, multiplied by the safety factor C,
// exceeds the least value known plus SameTol.  Cells are not cut below
// DiscretizationTol times each side of the search box; from every cell that
// survives at that size, unless it already holds a solution, a Newton
// descent kept inside the box locates a minimum.  Where the function is not
// negative, as a distance is not, bounds and descents also use its square,
// which stays smooth where the function vanishes.
//
// The results are the least value found (GetF) and the points, from 1, whose
// values are within SameTol of it (Points), two points closer than SameTol in
// every coordinate being one.  A minimum reached along a stretch (parallel
// curves) gives about one point per finest cell along it.  With
// isFindSingleSolution only the best point is kept.  The derivatives of a
// function with gradient or with Hessian are used; others are differenced.
// Points where the function cannot be evaluated are skipped.  Before a
// successful Perform, and for an empty box, GetF is RealLast() and NbExtrema
// 0; Points raises Standard_OutOfRange for an index outside 1..NbExtrema.
#ifndef math_GlobOptMin_HeaderFile
#define math_GlobOptMin_HeaderFile

#include <math_Matrix.hxx>
#include <math_MultipleVarFunction.hxx>

#include <vector>

class math_MultipleVarFunctionWithGradient;
class math_MultipleVarFunctionWithHessian;

class math_GlobOptMin
{
public:
  DEFINE_STANDARD_ALLOC

  // theLowerBorder, theUpperBorder: NbVariables entries each.
  Standard_EXPORT math_GlobOptMin(math_MultipleVarFunction& theFunc, const math_Vector& theLowerBorder,
                                  const math_Vector& theUpperBorder, const Standard_Real theC = 9.0,
                                  const Standard_Real theDiscretizationTol = 1.0e-2,
                                  const Standard_Real theSameTol = 1.0e-7);

  // The box of the next searches (clipped to the constructor's box).
  Standard_EXPORT void SetLocalParams(const math_Vector& theLocalA, const math_Vector& theLocalB);

  Standard_EXPORT void SetTol(const Standard_Real theDiscretizationTol, const Standard_Real theSameTol);
  Standard_EXPORT void GetTol(Standard_Real& theDiscretizationTol, Standard_Real& theSameTol) const;

  Standard_EXPORT void Perform(const Standard_Boolean isFindSingleSolution = Standard_False);

  Standard_Boolean IsDone() const noexcept { return myDone; }

  // The least value found by the last search.
  Standard_Real GetF() const noexcept { return myBestF; }

  Standard_Integer NbExtrema() const noexcept { return static_cast<Standard_Integer>(myResultF.size()); }

  // theSol (NbVariables entries, by position) set to point theIndex.
  Standard_EXPORT void Points(const Standard_Integer theIndex, math_Vector& theSol) const;

private:
  struct Cell
  {
    Standard_Size Offset; // of the centre, then the half sides, in myCellData
    Standard_Real F;      // the value at the centre (RealLast when not evaluable)
    Standard_Real Slope;  // the norm of the gradient there
    Standard_Real M;      // curvature estimated from the parent's centre
    Standard_Real SqM;    // the same for the square of the function
    Standard_Real Bound;  // the lower bound over the cell
  };

  // Value and gradient at theX.
  Standard_Boolean evaluate(const Standard_Real* theX, Standard_Real& theF, Standard_Real* theG);
  // Value, gradient and Hessian of the function itself.
  Standard_Boolean evaluateHessian(const Standard_Real* theX, Standard_Real& theF, Standard_Real* theG,
                                   Standard_Real* theH);
  Standard_Boolean branchAndBound();
  void             localSearch(const Standard_Real* theStart);
  // Newton's step from the point of the work space for the square of the
  // function (theSquare) or the function itself, of value theF, gradient
  // theG and Hessian theH.
  Standard_Boolean newtonStep(const Standard_Boolean theSquare, const Standard_Real theF,
                              const Standard_Real* theG, const Standard_Real* theH, Standard_Real* theStep);
  // The function at the point of the work space moved by theT theStep,
  // kept in the box; false when it does not move or cannot be evaluated.
  Standard_Boolean tryPoint(const Standard_Real* theStep, const Standard_Real theT, Standard_Real* theTrial,
                            Standard_Real& theF, Standard_Real& theMove);
  void             addSolution(const Standard_Real* theX, const Standard_Real theF);
  // A lower bound of the function over the ball of radius theRadius around
  // the centre of theCell.
  Standard_Real    lowerBound(const Cell& theCell, const Standard_Real theRadius) const;
  Standard_Real    threshold() const;

  math_MultipleVarFunction*             myFunc;
  math_MultipleVarFunctionWithGradient* myGradFunc;
  math_MultipleVarFunctionWithHessian*  myHessFunc;
  Standard_Integer                      myN;
  math_Vector                           myGlobA, myGlobB, myA, myB;
  Standard_Real                         myC;
  Standard_Real                         myDiscretizationTol;
  Standard_Real                         mySameTol;
  Standard_Boolean                      myDone;

  // State of one search.
  Standard_Boolean           mySquared;    // bounds and descents on the square
  Standard_Boolean           myNegative;   // a negative value was met
  Standard_Real              myBestF;      // least value met
  std::vector<Standard_Real> myCellData;
  std::vector<Cell>          myHeap;
  std::vector<Standard_Size> myLeaves;     // offsets of the cells kept at the finest size
  std::vector<Standard_Real> myLeafF;
  std::vector<Standard_Real> myLeafBound;
  std::vector<Standard_Real> mySolX;       // solutions of the descents, NbVariables reals each
  std::vector<Standard_Real> mySolF;
  std::vector<Standard_Real> myResultX;
  std::vector<Standard_Real> myResultF;
  math_Vector                myX;          // work vectors handed to the function
  math_Vector                myG;
  math_Matrix                myH;
  std::vector<Standard_Real>    myWork;
  std::vector<Standard_Integer> myFree;
};

#endif
