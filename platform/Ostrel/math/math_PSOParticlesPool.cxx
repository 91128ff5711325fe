/*
 * Lays out all particle coordinates in one array and hands out particles that point into it, so
 * the pool must outlive any particle pointer taken from it.
 */
#include <math_PSOParticlesPool.hxx>

#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>

math_PSOParticlesPool::math_PSOParticlesPool(const Standard_Integer theNbParticles,
                                             const Standard_Integer theDimension)
    : myDimension(theDimension)
{
  if (theNbParticles < 1 || theDimension < 1)
    Standard_ConstructionError::Raise(" ");
  const Standard_Size aBlock = static_cast<Standard_Size>(theDimension);
  myMemory.assign(3 * aBlock * static_cast<Standard_Size>(theNbParticles), 0.0);
  myParticles.resize(static_cast<Standard_Size>(theNbParticles));
  // Each particle takes three consecutive runs of coordinates. In dimension 2 the second particle
  // starts at offset 6: position at 6, velocity at 8, best position at 10. The array must not be
  // resized afterwards, or these pointers would dangle.
  for (Standard_Size i = 0; i < myParticles.size(); ++i)
  {
    math_PSOParticle& aP = myParticles[i];
    aP.Position          = myMemory.data() + 3 * aBlock * i;
    aP.Velocity          = aP.Position + aBlock;
    aP.BestPosition      = aP.Velocity + aBlock;
    aP.Distance          = RealLast();
    aP.BestDistance      = RealLast();
  }
}

math_PSOParticle* math_PSOParticlesPool::GetParticle(const Standard_Integer theIndex)
{
  if (theIndex < 1 || theIndex > NbParticles())
    Standard_OutOfRange::Raise(" ");
  return &myParticles[static_cast<Standard_Size>(theIndex - 1)];
}

math_PSOParticle* math_PSOParticlesPool::GetBestParticle()
{
  math_PSOParticle* aBest = &myParticles[0];
  for (math_PSOParticle& aP : myParticles)
    if (aP.BestDistance < aBest->BestDistance)
      aBest = &aP;
  return aBest;
}

math_PSOParticle* math_PSOParticlesPool::GetWorstParticle()
{
  math_PSOParticle* aWorst = &myParticles[0];
  // Compares the current value, not the best one, so a particle still at RealLast() counts as the
  // worst.
  for (math_PSOParticle& aP : myParticles)
    if (aP.Distance > aWorst->Distance)
      aWorst = &aP;
  return aWorst;
}
