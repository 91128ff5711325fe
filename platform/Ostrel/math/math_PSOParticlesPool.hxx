// The swarm of the particle-swarm minimiser: NbParticles particles in a
// space of Dimension coordinates, stored in one block.
//
// A particle has a position, a velocity and the best position it has
// reached (Dimension reals each), the function value at its position
// (Distance) and at its best position (BestDistance).  A fresh pool's
// particles all have both values equal to RealLast(), larger than any value
// they can be given, and zero coordinates.  Particles are numbered from 1.
#ifndef math_PSOParticlesPool_HeaderFile
#define math_PSOParticlesPool_HeaderFile

#include <Standard_DefineAlloc.hxx>
#include <Standard_Real.hxx>

#include <vector>

struct math_PSOParticle
{
  DEFINE_STANDARD_ALLOC

  Standard_Real* Position;
  Standard_Real* Velocity;
  Standard_Real* BestPosition;
  Standard_Real  Distance;
  Standard_Real  BestDistance;
};

class math_PSOParticlesPool
{
public:
  DEFINE_STANDARD_ALLOC

  // Counts below 1 raise Standard_ConstructionError.
  Standard_EXPORT math_PSOParticlesPool(const Standard_Integer theNbParticles,
                                        const Standard_Integer theDimension);

  math_PSOParticlesPool(const math_PSOParticlesPool&)            = delete;
  math_PSOParticlesPool& operator=(const math_PSOParticlesPool&) = delete;

  // Particle theIndex, 1..NbParticles (Standard_OutOfRange otherwise).
  Standard_EXPORT math_PSOParticle* GetParticle(const Standard_Integer theIndex);

  // A particle of smallest BestDistance (the first one on ties).
  Standard_EXPORT math_PSOParticle* GetBestParticle();

  // A particle of largest Distance (the first one on ties).
  Standard_EXPORT math_PSOParticle* GetWorstParticle();

  Standard_Integer NbParticles() const noexcept { return static_cast<Standard_Integer>(myParticles.size()); }
  Standard_Integer Dimension() const noexcept { return myDimension; }

private:
  std::vector<math_PSOParticle> myParticles;
  std::vector<Standard_Real>    myMemory;
  Standard_Integer              myDimension;
};

#endif
