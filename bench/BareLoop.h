// The least a run can cost: the engine calls the program makes and one write per block, in one
// thread, pane after pane, with no lock and no window.
#pragma once

#include <string>
#include <vector>

// Loads VOCANTO.DLL from engineFolder (its engine.cfg scripts the blocks), speaks texts[k] with
// pane k's voice into outputFolder\bare<k>.raw, and returns the seconds the speaking took
// (loading the engine and reading its configuration not counted). Returns the blocks delivered
// in total through blocks.
double TimeBareLoop(const std::string &engineFolder, const std::vector<std::string> &texts,
                    const std::string &outputFolder, unsigned long long &blocks);
