/*
 * Keeps one container handle in a function-local static and fills it on demand, so that
 * AlgoContainer does not return a null handle.
 */
#include <XSAlgo.hxx>

namespace
{
Handle(XSAlgo_AlgoContainer)& container()
{
  static Handle(XSAlgo_AlgoContainer) theContainer;
  return theContainer;
}
} // namespace

void XSAlgo::Init()
{
  if (container().IsNull())
    container() = new XSAlgo_AlgoContainer();
}

void XSAlgo::SetAlgoContainer(const Handle(XSAlgo_AlgoContainer)& theContainer)
{
  container() = theContainer;
}

Handle(XSAlgo_AlgoContainer) XSAlgo::AlgoContainer()
{
  Init();
  return container();
}
