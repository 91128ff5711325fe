// The non-linear plate: deforms an initial surface so that it meets the
// point and derivative conditions of NLPlate_HGPPConstraint objects.
//
// Work goes by passes.  The current surface is the initial surface plus the
// displacements of the plates solved so far; a pass measures on it what each
// constraint still lacks (a residual for a point condition, a contact
// condition with the target derivatives for the others), loads that into a
// new Plate_Plate, solves it and stacks it when it is done.  Solve runs one
// pass per constraint order, Solve2 first a polynomial pass with sliding,
// IncrementalSolve a number of passes with growing loads.  The number of
// passes is fixed: nothing measures convergence.
//
// A pass that fails (its plate not done, or an exception from its solve)
// leaves no plate behind; the solve then reports through IsDone (an
// exception passes on to the caller).  The constraints are shared with the
// caller, who sees the parameter points moved by sliding.  Copies share the
// surface and the constraints and copy the plates.  One object is not used
// from two threads at once.
#ifndef NLPlate_NLPlate_HeaderFile
#define NLPlate_NLPlate_HeaderFile

#include <Geom_Surface.hxx>
#include <NLPlate_SequenceOfHGPPConstraint.hxx>
#include <NLPlate_StackOfPlate.hxx>

class NLPlate_NLPlate
{
public:
  DEFINE_STANDARD_ALLOC

  // A null surface raises Standard_NullObject.
  Standard_EXPORT NLPlate_NLPlate(const Handle(Geom_Surface)& theInitialSurface);

  // Appends a non-null constraint; the solver is not done afterwards.
  Standard_EXPORT void Load(const Handle(NLPlate_HGPPConstraint)& theConstraint);

  Standard_EXPORT void Solve(const Standard_Integer theOrder, const Standard_Integer theInitConstraintOrder);
  Standard_EXPORT void Solve2(const Standard_Integer theOrder, const Standard_Integer theInitConstraintOrder);
  // The second argument is not used.
  Standard_EXPORT void IncrementalSolve(const Standard_Integer theOrder, const Standard_Integer theInitConstraintOrder,
                                        const Standard_Integer theNbIncrements,
                                        const Standard_Boolean theUVSliding);

  Standard_Boolean IsDone() const noexcept { return done; }

  void destroy() { Init(); }
  // Removes the plates and the constraints; IsDone keeps its value.
  Standard_EXPORT void Init();

  Standard_EXPORT gp_XYZ Evaluate(const gp_XY& thePoint) const;
  Standard_EXPORT gp_XYZ EvaluateDerivative(const gp_XY& thePoint, const Standard_Integer theIU,
                                            const Standard_Integer theIV) const;
  // The continuity of the initial surface (at most 10), lowered to that of
  // every solved plate.
  Standard_EXPORT Standard_Integer Continuity() const;

  // Moves the point of every sliding position constraint by theNbIterations
  // Gauss-Newton steps towards the foot of its target on the current surface.
  Standard_EXPORT void ConstraintsSliding(const Standard_Integer theNbIterations);

  // The largest active order of the constraints, -1 without any.
  Standard_EXPORT Standard_Integer MaxActiveConstraintOrder() const;

private:
  Standard_Boolean Iterate(const Standard_Integer thePassOrder, const Standard_Integer thePlateOrder,
                           const Standard_Real theLoad);
  void             loadPass(Plate_Plate& thePlate, const Standard_Integer thePassOrder,
                            const Standard_Real theLoad) const;
  Standard_Boolean runPasses(const Standard_Integer theFirst, const Standard_Integer theLast,
                             const Standard_Integer theLastPlateOrder);

  Handle(Geom_Surface)             initialSurface;
  NLPlate_SequenceOfHGPPConstraint constraints;
  NLPlate_StackOfPlate             plates;
  Standard_Boolean                 done;
};

#endif
