#include <IFSelect_SessionDumper.hxx>

#include <mutex>

IMPLEMENT_STANDARD_RTTI(IFSelect_SessionDumper, MMgt_TShared)

namespace
{
struct Registry
{
  std::mutex                                  myLock;
  std::vector<Handle(IFSelect_SessionDumper)> myDumpers;
};

Registry& registry()
{
  static Registry aRegistry;
  return aRegistry;
}
} // namespace

IFSelect_SessionDumper::IFSelect_SessionDumper()
{
  // The registry's handle keeps the dumper for the rest of the process
  // (dumpers are always created with new).
  Registry&                   aReg = registry();
  std::lock_guard<std::mutex> aGuard(aReg.myLock);
  aReg.myDumpers.emplace_back(this);
}

std::vector<Handle(IFSelect_SessionDumper)> IFSelect_SessionDumper::Dumpers()
{
  Registry&                   aReg = registry();
  std::lock_guard<std::mutex> aGuard(aReg.myLock);
  return aReg.myDumpers;
}
