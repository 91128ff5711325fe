/*
 * Makes the shared container once, even when threads race for it.
 */
#include <ShapeAlgo.hxx>

const Handle(ShapeAlgo_AlgoContainer)& ShapeAlgo::AlgoContainer()
{
  static const Handle(ShapeAlgo_AlgoContainer) THE_CONTAINER = new ShapeAlgo_AlgoContainer();
  return THE_CONTAINER;
}
