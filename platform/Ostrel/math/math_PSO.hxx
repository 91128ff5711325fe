// Global minimisation of a function of several variables inside a box by a
// particle swarm.
//
// Each particle moves with a velocity drawn towards its own best position
// and towards the best position of the swarm (inertia 0.7298, both
// attractions 1.4962, random weights from a generator seeded the same way
// for every run, so that runs are repeatable); positions stay inside
// [Lower, Upper] (a particle reaching a side bounces back from it) and a
// velocity component never exceeds half the box.  A point where the
// function cannot be evaluated is skipped: the particle keeps its values.
// Perform starts from a pool the caller may have seeded (particles with a
// finite BestDistance keep their positions; the others are placed at random
// in the box) and gives the best value and the best point found, which lies
// inside the box.
#ifndef math_PSO_HeaderFile
#define math_PSO_HeaderFile

#include <math_MultipleVarFunction.hxx>
#include <math_PSOParticlesPool.hxx>

class math_PSO
{
public:
  DEFINE_STANDARD_ALLOC

  // theLowBorder, theUppBorder, theSteps: NbVariables entries each; theSteps
  // gives the scale of the initial random velocities.  The counts are those
  // Perform is meant for; Perform takes its own.
  Standard_EXPORT math_PSO(math_MultipleVarFunction& theFunc, const math_Vector& theLowBorder,
                           const math_Vector& theUppBorder, const math_Vector& theSteps,
                           const Standard_Integer theNbParticles = 32, const Standard_Integer theNbIter = 100);

  // The first theNbParticles particles of theParticles (of the dimension of
  // the box) fly theNbIter iterations; theValue and theOutPnt (entries by
  // position) receive the best value and point.  When no point could be
  // evaluated theValue is RealLast() and theOutPnt the middle of the box.
  Standard_EXPORT void Perform(math_PSOParticlesPool& theParticles, const Standard_Integer theNbParticles,
                               Standard_Real& theValue, math_Vector& theOutPnt,
                               const Standard_Integer theNbIter = 100);

private:
  math_MultipleVarFunction* myFunc;
  math_Vector               myLowBorder;
  math_Vector               myUppBorder;
  math_Vector               mySteps;
};

#endif
